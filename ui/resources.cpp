#include "ui/resources.h"

namespace ui {
namespace {
ResourceTable& Table() {
    static ResourceTable table;
    return table;
}
} // namespace

void SetResources(const ResourceTable& table) {
    Table() = table;
}

const IconResource* FindIcon(int id) {
    for (const IconResource& icon : Table().icons) {
        if (icon.id == id) {
            return &icon;
        }
    }
    return nullptr;
}

} // namespace ui
