#pragma once

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10051 {

// The row of a received trace: the proposer's portrait, the name with the status at its right
// (and the copy-to mark beside it for a co-handler), the proposer's name, the progress text,
// the person in charge and the handler side by side, each darker where it names the user, and
// the submit date and time.
class VMKMyReceiveServiceTrace : public vm::ios::View {
public:
    explicit VMKMyReceiveServiceTrace(vm::ios::Rect frame) : View(frame) {}
    void applyData(const vm::Json& dict);
    // The status label of the code in this tab's colours.
    virtual void checkStates(const vm::Json& code);

protected:
    // The list tab whose colours the row uses; whether it shows the copy-to mark.
    virtual int tab() const { return 1; }
    virtual bool showsCopyToMark() const { return true; }
    vm::ios::LabelPtr status_;

private:
    void buildLabels();
    vm::ios::ImageViewPtr portrait_, mark_;
    vm::ios::LabelPtr title_, name_, process_, manager_, handler_, date_, time_;
    // The signed-in user's id, read when the row is built.
    std::string self_;
};

}  // namespace plugin_10051
