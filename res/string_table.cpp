#include "res/string_table.h"

#include "res/main_dialog_ids.h"

namespace res {

std::string LoadString(int id) {
    switch (id) {
    case IDS_ABOUTBOX:
        return "&About Quellmark...";
    default:
        return {};
    }
}

} // namespace res
