/*
 * Keeps the one process-wide pointer through which the lower layers reach the running host:
 * construction claims it and destruction releases it. Pictures are held apart from any host, one
 * shared object per name for the life of the process.
 */
#include "host/sim/Services.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace vm::sim {

namespace {
Services* g_services = nullptr;
}  // namespace

Services::Services() { g_services = this; }

Services::~Services() {
    // A host built later has taken the pointer over, and its claim must outlive this one.
    if (g_services == this) g_services = nullptr;
}

Services& Services::current() {
    if (!g_services) {
        std::fprintf(stderr, "fatal: no host is running\n");
        std::abort();
    }
    return *g_services;
}

Services* Services::currentOrNull() { return g_services; }

ui::ImagePtr Services::hostImage(const std::string& name) {
    static std::map<std::string, ui::ImagePtr> images;
    auto& slot = images[name];
    if (!slot) {
        auto img = std::make_shared<ui::Image>();
        img->name = name;
        img->width = 30;
        img->height = 30;
        slot = img;
    }
    return slot;
}

}  // namespace vm::sim
