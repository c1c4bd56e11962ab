/*
 * Stores the handover text through the IosTripForm that shows the editor, under the key
 * "workConnect"; if the cast gives null, nothing is stored.
 */
#include "ios/VMKNewBusinessWorkCotetEdit.h"

#include "host/ios/VMPlugin.h"
#include "plugin/10033/ios/IosTripForm.h"

namespace plugin_10033 {

VMKNewBusinessWorkCotetEdit::VMKNewBusinessWorkCotetEdit() : ModalTextEditor(Layout::DoneBar, "工作交接", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKNewBusinessWorkCotetEdit::store(const std::string& text) {
    if (auto* form = dynamic_cast<IosTripForm*>(viewController())) form->storeText("workConnect", text);
}

}  // namespace plugin_10033
