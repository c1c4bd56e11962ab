#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10003 {

// "你确定要删除吗": "确定" has the editor send the delete.
class VMKDeleteAlertView : public vm::common::ConfirmAlertView {
public:
    VMKDeleteAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10003
