#pragma once

#include "host/sim/Json.h"

namespace vm::common::projects {

// What the project screens' date pickers and description editor write into: the screen's
// record (its detailData) and the fill steps that show it again.
class ProjectRecordScreen {
public:
    virtual ~ProjectRecordScreen() = default;
    Json detailData = Json::object();
    // Shows the start and the end (and the person in charge) again.
    virtual void applyData() = 0;
    // Shows the description again.
    virtual void applyData2() = 0;
};

// A screen that asks "你确定提交吗？" before it sends: "确定" calls onDoConfirmSendClick.
class ConfirmSendOwner {
public:
    virtual ~ConfirmSendOwner() = default;
    virtual void onDoConfirmSendClick() = 0;
};

}  // namespace vm::common::projects
