/*
 * Keeps a flat list of observers and calls the matching handlers directly within the post, so they
 * have finished when postNotificationName returns. Each registration has its own id, which lets a
 * post go on correctly while handlers add or remove observers.
 */
#include "host/ios/NotificationCenter.h"

#include <algorithm>

#include "host/sim/Services.h"
#include "host/ui/PrintedText.h"

namespace vm::ios {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, std::function<void()> handler) {
    // Duplicates are not merged: an observer registered twice for a name is called twice.
    observers_.push_back(Entry{observer, name, std::move(handler), next_++});
}

void NotificationCenter::removeObserver(const void* observer) {
    std::erase_if(observers_, [&](const Entry& e) { return e.observer == observer; });
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    std::erase_if(observers_, [&](const Entry& e) { return e.observer == observer && e.name == name; });
}

void NotificationCenter::postNotificationName(const std::string& name) {
    if (auto* host = sim::Services::currentOrNull())
        host->events().add(sim::Event::Kind::Notify, "notify " + ui::escapeControls(name));
    // Handlers may change observers_ and so invalidate its iterators, hence the ids are collected
    // first. An observer added during the post is not called until the next one.
    std::vector<unsigned long long> ids;
    for (auto& e : observers_)
        if (e.name == name) ids.push_back(e.id);
    for (auto id : ids) {
        // An observer removed by an earlier handler is not called.
        auto it = std::find_if(observers_.begin(), observers_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == observers_.end()) continue;
        // The handler is copied because it may remove its own entry, which would destroy the
        // function while it runs.
        auto handler = it->handler;
        if (handler) handler();
    }
}

bool NotificationCenter::isObserving(const void* observer, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const Entry& e) { return e.observer == observer && e.name == name; });
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(observers_.begin(), observers_.end(), [&](const Entry& e) { return e.name == name; }));
}

}  // namespace vm::ios
