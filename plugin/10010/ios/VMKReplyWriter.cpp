/*
 * Writes the edited opinion into the detail's record and redraws the detail from it; with any
 * other owner the text is dropped.
 */
#include "ios/VMKReplyWriter.h"

#include "ios/CompanyProgressOfApproveDetail.h"

namespace plugin_10010 {

void VMKReplyWriter::store(const std::string& text) {
    auto* detail = dynamic_cast<CompanyProgressOfApproveDetail*>(viewController());
    if (!detail) return;
    if (!detail->detailData.is_object()) detail->detailData = vm::Json::object();
    detail->detailData["replyBody"] = text;
    detail->applyData();
}

}  // namespace plugin_10010
