/*
 * Supplies the wording of the agree question and an empty confirm handler.
 */
#include "ios/VMVacationAgreeAlertView.h"

namespace plugin_10026 {

VMVacationAgreeAlertView::VMVacationAgreeAlertView() : ConfirmAlertView("你确定同意吗？") {}

void VMVacationAgreeAlertView::confirm() {}

}  // namespace plugin_10026
