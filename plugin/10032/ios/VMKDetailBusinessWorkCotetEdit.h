#pragma once

#include <string>

#include "common/ios/ModalTextEditor.h"

namespace plugin_10032 {

// The work handover editor of the draft form: "完成" writes "workConnect" and shows the reason and work handover again.
class VMKDetailBusinessWorkCotetEdit : public vm::common::ModalTextEditor {
public:
    VMKDetailBusinessWorkCotetEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10032
