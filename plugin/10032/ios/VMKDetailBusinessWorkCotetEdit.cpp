/*
 * Writes the edited text into the owner's detailData under "workConnect" and only then calls
 * applyData2, so that the refresh finds the new text.
 */
#include "ios/VMKDetailBusinessWorkCotetEdit.h"

#include "host/ios/VMPlugin.h"
#include "ios/CompanyAskForBusinessDetail.h"

namespace plugin_10032 {

VMKDetailBusinessWorkCotetEdit::VMKDetailBusinessWorkCotetEdit() : ModalTextEditor(Layout::DoneBar, "工作交接", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKDetailBusinessWorkCotetEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<CompanyAskForBusinessDetail>();
    if (!owner) return;
    owner->detailData["workConnect"] = text;
    owner->applyData2();
}

}  // namespace plugin_10032
