#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10005 {

// A modal comment editor that no screen opens: "确定" stores the text under "descr" in the
// record of the detail given with setViewController, has it redraw and sends the comment.
class VMKReplyEditItem : public vm::common::ModalTextEditor {
public:
    VMKReplyEditItem() : ModalTextEditor(Layout::Buttons, "") {}

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10005
