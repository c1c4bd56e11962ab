#pragma once

#include <string>

#include "common/ios/ModalTextEditor.h"

namespace plugin_10026 {

// An editor of a reply to one message; messageId names the message.
class VMVacationReplyEditView : public vm::common::ModalTextEditor {
public:
    VMVacationReplyEditView();
    std::string messageId;   // the message the reply answers

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10026
