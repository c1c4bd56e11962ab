#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10025 {

// The modal editor of the form's reason: "完成" writes "reason" and refreshes the form.
class VMKNewVacationReasonEdit : public vm::common::ModalTextEditor {
public:
    VMKNewVacationReasonEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10025
