// Ends with an allocation that only a dynamic TLS block holds, with that block placed 16 bytes past a page boundary,
// which is where a guess of the leak check's runtime goes wrong. Given "leak", it also loses an allocation.

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::uintptr_t pageSize = 4096;
constexpr std::uintptr_t blockOffset = 16;
/// Small requests such as these and the block's are served from consecutive chunks of this size.
constexpr std::uintptr_t chunkSize = 32;

/// Held here, so that they do not count as leaks.
std::array<void*, 1000> steering;

std::uintptr_t address(const void* pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer);
}

} // namespace

int main(int argc, char** argv)
{
    // A leak check that fails ends the program without flushing its output.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    void* library = dlopen(QELVO_THREAD_LOCAL_LIBRARY, RTLD_NOW);
    auto* variable = library ? reinterpret_cast<void** (*)()>(dlsym(library, "threadLocalVariable")) : nullptr;
    if (!variable)
        return EXIT_FAILURE;
    for (void*& chunk : steering) {
        chunk = std::malloc(sizeof(void*));
        if ((address(chunk) + chunkSize) % pageSize == blockOffset)
            break;
    }
    void** block = variable();
    *block = std::malloc(sizeof(steering));
    std::printf("The dynamic TLS block lies %ju bytes past a page boundary.\n",
                static_cast<std::uintmax_t>(address(block) % pageSize));
    if (argc > 1 && std::string_view(argv[1]) == "leak")
        std::printf("Lost %p.\n", std::malloc(sizeof(steering)));
    return EXIT_SUCCESS;
}
