#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10050 {

// The event editor's content editor, the new event form's under this plugin's name: "内容详情"
// with "返回" beside the back picture and "确定", which stores the text as "remarks".
class VMKProjectRemarkEdit : public vm::common::ModalTextEditor {
public:
    VMKProjectRemarkEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10050
