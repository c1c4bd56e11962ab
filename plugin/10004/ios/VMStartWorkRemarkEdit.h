#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10004 {

class SignView;

// A modal editor of a sign view's remark that no screen opens: "确定" writes the text into the
// sign view's record under "remark" and has it refresh; "返回" closes it unchanged.
class VMStartWorkRemarkEdit : public vm::common::ModalTextEditor {
public:
    VMStartWorkRemarkEdit() : ModalTextEditor(Layout::Buttons, "") {}
    void setSignView(SignView* owner) { signView_ = owner; }

protected:
    void store(const std::string& text) override;

private:
    SignView* signView_ = nullptr;
};

}  // namespace plugin_10004
