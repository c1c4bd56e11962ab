#pragma once

#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10028 {

// The row of minutes the user wrote: the title with the published state at its right, the
// summary (or the decision where the summary is empty) with the meeting's date and time.
class VMKMineSendMeeting : public vm::ios::View {
public:
    explicit VMKMineSendMeeting(vm::ios::Rect frame) : View(frame) {}
    void applyData(const vm::Json& row);

private:
    vm::ios::LabelPtr title_, state_, text_, date_, time_;
};

}  // namespace plugin_10028
