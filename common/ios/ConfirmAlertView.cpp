/*
 * Builds the two-button dialog and passes a tap on index 1 to confirm() when an owner is set and
 * reports itself alive; other taps do nothing here.
 */
#include "common/ios/ConfirmAlertView.h"

namespace vm::common {

ConfirmAlertView::ConfirmAlertView(std::string question)
    : ios::AlertView("提示", std::move(question), std::vector<std::string>{"取消", "确定"}) {}

void ConfirmAlertView::alertView_clickedButtonAtIndex(int index) {
    if (index == 1 && owner_ && owner_->isAlive()) confirm();
}

}  // namespace vm::common
