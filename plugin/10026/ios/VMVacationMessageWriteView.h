#pragma once

#include <string>

#include "common/ios/ModalTextEditor.h"

namespace plugin_10026 {

// An editor of a new message on the request.
class VMVacationMessageWriteView : public vm::common::ModalTextEditor {
public:
    VMVacationMessageWriteView();
protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10026
