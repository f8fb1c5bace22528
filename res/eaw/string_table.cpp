#include "res/eaw/string_table.h"

#include "res/eaw/resource.h"

namespace res::eaw {

std::string LoadString(int id) {
    switch (id) {
    case IDS_ABOUTBOX:
        return "&About Quellmark...";
    default:
        return {};
    }
}

} // namespace res::eaw
