#pragma once

#include <string>

#include "common/ios/ModalTextEditor.h"

namespace plugin_10032 {

// The reason editor of the draft form: "完成" writes "reason" and shows the reason and work handover again.
class VMKDetailBusinessReasonEdit : public vm::common::ModalTextEditor {
public:
    VMKDetailBusinessReasonEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10032
