/*
 * Stores approver ids in numbered slots whose numbers stay valid after removals.
 */
#include "common/approval/ApproverSlots.h"

namespace vm::common::approval {

int ApproverSlots::add(const std::string& id) {
    if (id.empty()) return 0;
    slots_.push_back(id + ",");
    return static_cast<int>(slots_.size());
}

void ApproverSlots::empty(int slot) {
    // Clears the text but keeps the slot, so the numbers handed out for later slots still fit.
    if (slot >= 1 && slot <= static_cast<int>(slots_.size())) slots_[static_cast<std::size_t>(slot - 1)].clear();
}

bool ApproverSlots::holds(const std::string& id) const {
    if (id.empty()) return false;
    // The comma makes this a whole-id match: "1" does not match "12,".
    for (auto& s : slots_)
        if (s == id + ",") return true;
    return false;
}

bool ApproverSlots::allEmpty() const {
    for (auto& s : slots_)
        if (!s.empty()) return false;
    return true;
}

std::string ApproverSlots::joined() const {
    std::string out;
    for (auto& s : slots_) out += s;
    return out;
}

}  // namespace vm::common::approval
