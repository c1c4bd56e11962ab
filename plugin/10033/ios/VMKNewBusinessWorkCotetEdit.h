#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10033 {

// The modal editor of the form's work handover: "完成" writes "workConnect" and shows the form's texts again.
class VMKNewBusinessWorkCotetEdit : public vm::common::ModalTextEditor {
public:
    VMKNewBusinessWorkCotetEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10033
