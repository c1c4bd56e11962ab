/*
 * Asks before a picture is removed from the new form; confirming calls onDoConfirmDelImgClick, or
 * nothing without that form.
 */
#include "ios/VMServiceDelImgAlertView.h"

#include "ios/newCompanyServiceTraceView.h"

namespace plugin_10053 {

VMServiceDelImgAlertView::VMServiceDelImgAlertView() : ConfirmAlertView("你确定删除该图片吗？") {}

void VMServiceDelImgAlertView::confirm() {
    if (auto* owner = viewControllerAs<newCompanyServiceTraceView>()) owner->onDoConfirmDelImgClick();
}

}  // namespace plugin_10053
