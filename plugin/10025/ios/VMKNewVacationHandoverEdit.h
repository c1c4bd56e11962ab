#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10025 {

// The modal editor of the form's work handover: "完成" writes "workConnect" and refreshes the form.
class VMKNewVacationHandoverEdit : public vm::common::ModalTextEditor {
public:
    VMKNewVacationHandoverEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10025
