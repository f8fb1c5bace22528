#include "ui/modal_host.h"

namespace ui {
namespace {
ModalHost* g_host = nullptr;
} // namespace

void SetModalHost(ModalHost* host) {
    g_host = host;
}
ModalHost* CurrentModalHost() {
    return g_host;
}

} // namespace ui
