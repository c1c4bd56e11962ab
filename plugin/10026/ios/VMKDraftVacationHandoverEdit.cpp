/*
 * Writes the edited handover text into the owning page's "workConnect" field, then calls
 * applyData2 on that page.
 */
#include "ios/VMKDraftVacationHandoverEdit.h"

#include "host/ios/VMPlugin.h"
#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMKDraftVacationHandoverEdit::VMKDraftVacationHandoverEdit() : ModalTextEditor(Layout::DoneBar, "工作交接", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKDraftVacationHandoverEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<CompanyAskForVacationDetail>();
    // Without an owner of this type the edited text is dropped.
    if (!owner) return;
    owner->detailData["workConnect"] = text;
    owner->applyData2();
}

}  // namespace plugin_10026
