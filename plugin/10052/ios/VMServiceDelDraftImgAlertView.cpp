/*
 * Asks before a newly added draft picture is removed; confirming calls onDoConfirmDelImgClick,
 * separate from the stored pictures' handler.
 */
#include "ios/VMServiceDelDraftImgAlertView.h"

#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {

VMServiceDelDraftImgAlertView::VMServiceDelDraftImgAlertView() : ConfirmAlertView("你确定删除该图片吗？") {}

void VMServiceDelDraftImgAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyServiceTraceDetailView>()) owner->onDoConfirmDelImgClick();
}

}  // namespace plugin_10052
