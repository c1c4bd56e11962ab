#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10035 {

// The project description editor: "项目描述" with "返回" beside the back picture and "确定";
// "确定" stores the text as "remarks" in its owner's record and shows it (any
// vm::common::projects::ProjectRecordScreen).
class VMKRemarkEdit : public vm::common::ModalTextEditor {
public:
    VMKRemarkEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10035
