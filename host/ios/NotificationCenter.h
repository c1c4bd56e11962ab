#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vm::ios {

// In-process notifications by name, with no object. Observers are removed when they end
// (screens and views remove themselves) or by name.
class NotificationCenter {
public:
    static NotificationCenter& defaultCenter();

    void addObserver(const void* observer, const std::string& name, std::function<void()> handler);
    void removeObserver(const void* observer);
    void removeObserver(const void* observer, const std::string& name);
    // Delivers at once to every observer of the name, in the order they registered.
    void postNotificationName(const std::string& name);
    bool isObserving(const void* observer, const std::string& name) const;
    std::size_t observerCount(const std::string& name) const;
    void clear() { observers_.clear(); }

private:
    struct Entry {
        const void* observer;
        std::string name;
        std::function<void()> handler;
        unsigned long long id;
    };
    std::vector<Entry> observers_;
    unsigned long long next_ = 1;
};

}  // namespace vm::ios
