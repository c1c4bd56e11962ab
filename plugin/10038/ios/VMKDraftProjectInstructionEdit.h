#pragma once

#include <string>

#include "common/ios/ModalTextEditor.h"

namespace plugin_10038 {

// The description editor of the draft page ("项目描述"): "完成" writes "remarks" and refreshes
// the description row.
class VMKDraftProjectInstructionEdit : public vm::common::ModalTextEditor {
public:
    VMKDraftProjectInstructionEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10038
