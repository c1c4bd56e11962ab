/*
 * Writes the edited text into the owner's detailData under "reason" and only then calls
 * applyData2, so that the refresh finds the new text.
 */
#include "ios/VMKDetailBusinessReasonEdit.h"

#include "host/ios/VMPlugin.h"
#include "ios/CompanyAskForBusinessDetail.h"

namespace plugin_10032 {

VMKDetailBusinessReasonEdit::VMKDetailBusinessReasonEdit() : ModalTextEditor(Layout::DoneBar, "出差事由", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKDetailBusinessReasonEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<CompanyAskForBusinessDetail>();
    if (!owner) return;
    owner->detailData["reason"] = text;
    owner->applyData2();
}

}  // namespace plugin_10032
