/*
 * Asks before the new trace is saved as a draft; confirming calls onDoConfirmSaveDraftsClick, or
 * nothing without that form.
 */
#include "ios/VMServiceSaveDraftsAlertView.h"

#include "ios/newCompanyServiceTraceView.h"

namespace plugin_10053 {

VMServiceSaveDraftsAlertView::VMServiceSaveDraftsAlertView() : ConfirmAlertView("你确定保存草稿吗？") {}

void VMServiceSaveDraftsAlertView::confirm() {
    if (auto* owner = viewControllerAs<newCompanyServiceTraceView>()) owner->onDoConfirmSaveDraftsClick();
}

}  // namespace plugin_10053
