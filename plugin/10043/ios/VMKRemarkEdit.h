#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10043 {

// The task plan description editor: "任务描述" with "返回" beside the back picture and "确定";
// "确定" stores the text as "remarks" in its owner's record and shows it (any
// vm::common::projects::ProjectRecordScreen: the new task plan form and the task plan editor,
// which compiles this class in).
class VMKRemarkEdit : public vm::common::ModalTextEditor {
public:
    VMKRemarkEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10043
