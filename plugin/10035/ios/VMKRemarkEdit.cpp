/*
 * Edits the project description in a modal sheet and writes the text into the owning screen's
 * record. It refreshes through applyData2, where the date pickers use applyData.
 */
#include "VMKRemarkEdit.h"

#include "common/projects/IosProjectOwners.h"
#include "host/ios/VMPlugin.h"

namespace plugin_10035 {

VMKRemarkEdit::VMKRemarkEdit() : ModalTextEditor(Layout::ConfirmBar, "项目描述", vm::ios::VMPlugin::pluginImage("back.png")) {
    textSize = 18;
}

void VMKRemarkEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<vm::common::projects::ProjectRecordScreen>();
    if (!owner) return;
    if (!owner->detailData.is_object()) owner->detailData = vm::Json::object();
    owner->detailData["remarks"] = text;
    owner->applyData2();
}

}  // namespace plugin_10035
