#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10003 {

// The content's editor: a text area with "返回" and "确定" under it; "确定" writes the text
// as the item's content and redraws the editor.
class VMKScheduleItemContentEdit : public vm::common::ModalTextEditor {
public:
    VMKScheduleItemContentEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10003
