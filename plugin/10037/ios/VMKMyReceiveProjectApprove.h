#pragma once

#include <string>

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"
#include "ios/RowImages.h"

namespace plugin_10037 {

// The row of an application that reached the user: the proposer's portrait, the project name
// with the copy-to mark for a copy-to person, the proposer's name and the submit time.
class VMKMyReceiveProjectApprove : public vm::ios::View {
public:
    VMKMyReceiveProjectApprove(vm::ios::Rect frame, const RowImages* images, std::string placeholder = "head.png")
        : View(frame), images_(images), placeholder_(std::move(placeholder)) {}
    virtual void applyData(const vm::Json& row);

protected:
    void build();
    const RowImages* images_;
    std::string placeholder_;
    vm::ios::ImageViewPtr portrait_, mark_;
    vm::ios::LabelPtr name_, proposer_, date_, time_;
};

}  // namespace plugin_10037
