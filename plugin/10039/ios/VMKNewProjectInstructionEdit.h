#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10039 {

// The modal editor of the form's description ("项目描述"): "完成" writes "remarks" and
// refreshes the description row.
class VMKNewProjectInstructionEdit : public vm::common::ModalTextEditor {
public:
    VMKNewProjectInstructionEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10039
