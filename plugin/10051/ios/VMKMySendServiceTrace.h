#pragma once

#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10051 {

// The row of a sent trace: the name with the status at its right, the progress text, the
// person in charge, and the submit date and time (none for a draft).
class VMKMySendServiceTrace : public vm::ios::View {
public:
    explicit VMKMySendServiceTrace(vm::ios::Rect frame) : View(frame) {}
    void applyData(const vm::Json& dict);
    // The status label of the code in this tab's colours.
    void checkStates(const vm::Json& code);

private:
    vm::ios::LabelPtr title_, status_, process_, manager_, date_, time_;
};

}  // namespace plugin_10051
