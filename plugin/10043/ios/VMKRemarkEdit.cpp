/*
 * Sets up the description editor's title and back picture, and passes the confirmed text to the
 * record of the screen that opened it.
 */
#include "plugin/10043/ios/VMKRemarkEdit.h"

#include "common/projects/IosProjectOwners.h"
#include "host/ios/VMPlugin.h"

namespace plugin_10043 {

VMKRemarkEdit::VMKRemarkEdit() : ModalTextEditor(Layout::ConfirmBar, "任务描述", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKRemarkEdit::store(const std::string& text) {
    auto* owner = dynamic_cast<vm::common::projects::ProjectRecordScreen*>(viewController());
    if (!owner || !owner->detailData.is_object()) return;
    owner->detailData["remarks"] = text;
    // The description has its own display call, which also fits the row to the text.
    owner->applyData2();
}

}  // namespace plugin_10043
