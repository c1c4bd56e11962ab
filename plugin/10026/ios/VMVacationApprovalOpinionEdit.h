#pragma once

#include <string>

#include "common/ios/ModalTextEditor.h"

namespace plugin_10026 {

// An editor of the approver's opinion (the detail takes it in the approval panel).
class VMVacationApprovalOpinionEdit : public vm::common::ModalTextEditor {
public:
    VMVacationApprovalOpinionEdit();
protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10026
