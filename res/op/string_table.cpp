#include "res/op/string_table.h"

#include "res/op/resource.h"

namespace res::op {

std::string LoadString(int id) {
    switch (id) {
    case IDS_ABOUTBOX:
        return "&About Quellmark...";
    default:
        return {};
    }
}

} // namespace res::op
