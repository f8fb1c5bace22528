// Leaks one block of its own and ends: run under the leak check with the suppressions and
// the full unwind the Wayland test has, it must still be reported.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Not inlined, so that the leak's stack names this program's own code.
[[gnu::noinline]] void* KeepABlock() {
    void* block = std::malloc(4093);
    if (block != nullptr) {
        std::memset(block, 1, 4093);
    }
    return block;
}

} // namespace

int main() {
    void* volatile block = KeepABlock();
    std::printf("kept %p\n", block);
    block = nullptr;
    return 0;
}
