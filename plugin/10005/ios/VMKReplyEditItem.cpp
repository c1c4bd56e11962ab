/*
 * Sends the edited comment through the detail controller's own sendComment, the way the comment
 * bar does; without such a controller the text is dropped.
 */
#include "ios/VMKReplyEditItem.h"

#include "ios/CompanyAttendanceRecordDetail.h"

namespace plugin_10005 {

void VMKReplyEditItem::store(const std::string& text) {
    auto* detail = viewControllerAs<CompanyAttendanceRecordDetail>();
    if (!detail) return;
    detail->detailData["descr"] = text;
    detail->replyViewData();
    detail->sendComment(text);
}

}  // namespace plugin_10005
