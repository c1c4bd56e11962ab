#pragma once

#include <string>

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"
#include "ios/RowImages.h"

namespace plugin_10037 {

// The row of an application the user sent: the project name and its status, the planned
// period after the clock icon, the address after the address icon, and the submit time.
class VMKMySendProjectApprove : public vm::ios::View {
public:
    VMKMySendProjectApprove(vm::ios::Rect frame, const RowImages* images) : View(frame), images_(images) {}
    void applyData(const vm::Json& row);
    // Shows the status ("0" to "5") in its label and colour; another code shows no text.
    void checkStates(const vm::Json& code);

private:
    void build();
    const RowImages* images_;
    vm::ios::LabelPtr name_, status_, start_, end_, address_, date_, time_;
};

}  // namespace plugin_10037
