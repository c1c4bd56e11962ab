#pragma once

#include <string>

#include "common/ios/ModalTextEditor.h"

namespace plugin_10026 {

// The reason editor of the draft page.
class VMKDraftVacationReasonEdit : public vm::common::ModalTextEditor {
public:
    VMKDraftVacationReasonEdit();
protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10026
