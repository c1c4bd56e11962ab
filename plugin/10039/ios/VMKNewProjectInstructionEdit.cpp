/*
 * Writes the edited description into the record of the form that hosts the editor, then has the
 * form redraw that row.
 */
#include "plugin/10039/ios/VMKNewProjectInstructionEdit.h"

#include "host/ios/VMPlugin.h"
#include "plugin/10039/ios/VMKNewCompanyProjectOfApproveView.h"

namespace plugin_10039 {

VMKNewProjectInstructionEdit::VMKNewProjectInstructionEdit()
    : ModalTextEditor(Layout::DoneBar, "项目描述", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKNewProjectInstructionEdit::store(const std::string& text) {
    auto* owner = dynamic_cast<VMKNewCompanyProjectOfApproveView*>(viewController());
    if (!owner) return;
    // The record changes first, because applyData2 refreshes the description from it.
    owner->detailData["remarks"] = text;
    owner->applyData2();
}

}  // namespace plugin_10039
