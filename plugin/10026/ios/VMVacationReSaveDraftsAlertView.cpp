#include "ios/VMVacationReSaveDraftsAlertView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationReSaveDraftsAlertView::VMVacationReSaveDraftsAlertView() : ConfirmAlertView("你确定保存草稿吗？") {}

void VMVacationReSaveDraftsAlertView::confirm() { static_cast<CompanyAskForVacationDetail*>(viewController())->onDoConfirmReSaveDraftsClick(); }

}  // namespace plugin_10026
