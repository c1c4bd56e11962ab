#pragma once

#include <string>
#include <vector>

namespace vm::common::approval {

// The Android approver chain as the forms and details keep it: numbered slots from 1, each
// holding one approver id followed by "," or the empty text once that approver was removed.
// Slots are never renumbered; the chain is their concatenation in slot order.
class ApproverSlots {
public:
    // Every slot emptied; the next slot is 1 again.
    void clear() { slots_.clear(); }
    // Stores the id (with its comma added) in the next slot and returns that slot's number;
    // an empty id stores nothing and gives 0.
    int add(const std::string& id);
    void empty(int slot);
    // Some slot holds the id (an emptied slot never does).
    bool holds(const std::string& id) const;
    bool allEmpty() const;
    std::string joined() const;
    int next() const { return static_cast<int>(slots_.size()) + 1; }

private:
    std::vector<std::string> slots_;
};

}  // namespace vm::common::approval
