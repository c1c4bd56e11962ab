#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10048 {

// The progress event content editor: "内容详情" with "返回" beside the back picture and "确定";
// "确定" stores the text as "remarks" in the new event form's record and shows it.
class VMKRemarkEdit : public vm::common::ModalTextEditor {
public:
    VMKRemarkEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10048
