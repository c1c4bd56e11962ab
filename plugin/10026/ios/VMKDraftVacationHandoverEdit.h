#pragma once

#include <string>

#include "common/ios/ModalTextEditor.h"

namespace plugin_10026 {

// The handover editor of the draft page.
class VMKDraftVacationHandoverEdit : public vm::common::ModalTextEditor {
public:
    VMKDraftVacationHandoverEdit();
protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10026
