/*
 * Runs queued callbacks in the order they were posted, skipping those whose owner has expired.
 */
#include "host/sim/MainLoop.h"

namespace vm::sim {

void MainLoop::post(std::function<void()> task) { tasks_.push_back(Task{std::move(task), {}, false}); }

void MainLoop::post(std::function<void()> task, std::weak_ptr<void> owner) {
    tasks_.push_back(Task{std::move(task), std::move(owner), true});
}

bool MainLoop::runOne() {
    if (tasks_.empty()) return false;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    // A dropped task still returns true, so runUntilIdle counts it and goes on to the tasks behind
    // it.
    if (task.owned && task.owner.expired()) return true;
    if (task.run) task.run();
    return true;
}

int MainLoop::runUntilIdle(int limit) {
    int ran = 0;
    while (ran < limit && runOne()) ++ran;
    return ran;
}

}  // namespace vm::sim
