#include "host/sim/Host.h"

#include <cstdio>
#include <cstdlib>

#include "host/android/Module.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/VMViewController.h"

// The host's life, its package and plugins. Its other concerns stand in files of their own:
// HostNavigation.cpp (opening and closing screens, modals, overlays, layers), HostPickers.cpp
// (the member pickers and their answers), HostLocation.cpp (location and the picture chooser)
// and HostRequests.cpp (requests, loads, commands and toasts).

namespace vm::sim {

namespace {
bool g_running = false;
}  // namespace

Host::Host(Os os) : os_(os) {
    if (g_running) {
        std::fprintf(stderr, "fatal: a second host was created while one is running\n");
        std::abort();
    }
    g_running = true;
    auto scripted = std::make_shared<ScriptedServer>();
    scripted_ = scripted.get();
    server_ = scripted;
    ui::setFocusedWidget(nullptr);
    ios::NotificationCenter::defaultCenter().clear();
}

Host::~Host() {
    // The session ends: its screens and pickers go untold.
    events_.listener = nullptr;
    while (!screens_.empty()) {
        Screen s = std::move(screens_.back());
        screens_.pop_back();
        endScreen(s);
    }
    for (auto& o : overlays_) o.root->clearHandlersInTree();
    overlays_.clear();
    loop_.clear();
    location_.androidPending.clear();
    androidPicker_.reset();
    pictureRequest_.reset();
    ios::NotificationCenter::defaultCenter().clear();
    ui::setFocusedWidget(nullptr);
    modules_.clear();
    g_running = false;
}

// The host is the one implementation of the services.
Host& Host::current() { return static_cast<Host&>(Services::current()); }

Host* Host::currentOrNull() { return static_cast<Host*>(Services::currentOrNull()); }

void Host::setServer(std::shared_ptr<Server> server) {
    server_ = std::move(server);
    scripted_ = dynamic_cast<ScriptedServer*>(server_.get());
}

// ---- package

void Host::loadPackage(const std::string& path) { package_ = Package::load(path); }

bool Host::hasPlugin(int id) const { return package_ && package_->plugin(id) && package_->plugin(id)->descriptor; }

ui::ImagePtr Host::pluginImage(int pluginId, const std::string& name) const {
    return package_ ? package_->image(pluginId, name) : nullptr;
}

std::string Host::iosEntryClass(int id) const {
    if (!hasPlugin(id)) return {};
    const char* name = package_->plugin(id)->descriptor->iosEntryClass;
    return name ? name : "";
}

std::string Host::menuTitle(int id) const {
    if (!hasPlugin(id)) return {};
    const char* title = package_->plugin(id)->descriptor->menuTitle;
    return title ? title : "";
}

android::Module* Host::module(int pluginId) {
    auto it = modules_.find(pluginId);
    if (it != modules_.end()) return it->second.get();
    if (!hasPlugin(pluginId)) return nullptr;
    android::Module* m = package_->plugin(pluginId)->descriptor->createAndroidModule();
    modules_[pluginId].reset(m);
    return m;
}

}  // namespace vm::sim
