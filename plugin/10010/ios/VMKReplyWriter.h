#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10010 {

// The opinion editor of the application detail: "确定" stores the text as the detail's held
// opinion and has the detail refill its header, body, priority line and opinion area.
class VMKReplyWriter : public vm::common::ModalTextEditor {
public:
    VMKReplyWriter() : ModalTextEditor(Layout::Buttons, "") {}

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10010
