/*
 * Supplies the wording of the disagree question and an empty confirm handler.
 */
#include "ios/VMVacationDisagreeAlertView.h"

namespace plugin_10026 {

VMVacationDisagreeAlertView::VMVacationDisagreeAlertView() : ConfirmAlertView("你确定不同意吗？") {}

void VMVacationDisagreeAlertView::confirm() {}

}  // namespace plugin_10026
