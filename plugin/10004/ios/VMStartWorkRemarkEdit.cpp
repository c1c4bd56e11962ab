/*
 * Writes the edited remark into the sign view's own record before asking that view to refresh;
 * without a sign view the text is dropped.
 */
#include "ios/VMStartWorkRemarkEdit.h"

#include "ios/SignView.h"

namespace plugin_10004 {

void VMStartWorkRemarkEdit::store(const std::string& text) {
    if (!signView_) return;
    signView_->formRecord()["remark"] = text;
    signView_->addViewData();
}

}  // namespace plugin_10004
