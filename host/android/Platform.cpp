#include "host/android/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace vm::android {

namespace {
Platform* g_platform = nullptr;
}  // namespace

Platform::Platform() { g_platform = this; }

Platform::~Platform() {
    if (g_platform == this) g_platform = nullptr;
}

Platform& Platform::current() {
    if (!g_platform) {
        std::fprintf(stderr, "fatal: no host is running\n");
        std::abort();
    }
    return *g_platform;
}

Platform* Platform::currentOrNull() { return g_platform; }

}  // namespace vm::android
