#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace vm::sim {

// The user-interface thread: every callback into plugin code runs from here, one at a time.
// A task may name an owner; a task whose owner has gone (its screen closed) is dropped.
class MainLoop {
public:
    void post(std::function<void()> task);
    void post(std::function<void()> task, std::weak_ptr<void> owner);

    // Runs the next task; false when there was none.
    bool runOne();
    // Runs tasks until none is left; returns how many ran. Stops after `limit` tasks, which
    // only a task that keeps posting itself can reach.
    int runUntilIdle(int limit = 100000);
    bool idle() const { return tasks_.empty(); }
    void clear() { tasks_.clear(); }

private:
    struct Task {
        std::function<void()> run;
        std::weak_ptr<void> owner;
        bool owned = false;
    };
    std::deque<Task> tasks_;
};

}  // namespace vm::sim
