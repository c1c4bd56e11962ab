/*
 * Puts the edited description into the detail screen's record and has the draft page show it.
 */
#include "plugin/10038/ios/VMKDraftProjectInstructionEdit.h"

#include "host/ios/VMPlugin.h"
#include "plugin/10038/ios/CompanyProjectApplicationDetail.h"

namespace plugin_10038 {

VMKDraftProjectInstructionEdit::VMKDraftProjectInstructionEdit()
    : ModalTextEditor(Layout::DoneBar, "项目描述", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKDraftProjectInstructionEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<CompanyProjectApplicationDetail>();
    if (!owner) return;
    // applyData7 is given no text, so the record is updated before the call.
    owner->detailData["remarks"] = text;
    owner->applyData7();
}

}  // namespace plugin_10038
