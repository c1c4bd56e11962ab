#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10033 {

// The modal editor of the form's reason: "完成" writes "reason" and shows the form's texts again.
class VMKNewBusinessReasonEdit : public vm::common::ModalTextEditor {
public:
    VMKNewBusinessReasonEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10033
