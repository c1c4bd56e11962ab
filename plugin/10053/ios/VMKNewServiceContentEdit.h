#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10053 {

// The modal editor of the description "服务说明": "完成" writes "explain" into the form record
// and refreshes the description.
class VMKNewServiceContentEdit : public vm::common::ModalTextEditor {
public:
    VMKNewServiceContentEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10053
