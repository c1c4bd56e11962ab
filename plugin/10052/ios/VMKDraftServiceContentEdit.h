#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10052 {

// The modal editor of the draft's description "服务说明": "完成" writes "explain" into the
// working copy and refreshes the description.
class VMKDraftServiceContentEdit : public vm::common::ModalTextEditor {
public:
    VMKDraftServiceContentEdit();

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10052
