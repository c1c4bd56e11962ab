/*
 * Passes the finished text to the controller showing the editor, found by a cast to IosTripForm;
 * under any other controller the text is dropped.
 */
#include "ios/VMKNewBusinessReasonEdit.h"

#include "host/ios/VMPlugin.h"
#include "plugin/10033/ios/IosTripForm.h"

namespace plugin_10033 {

VMKNewBusinessReasonEdit::VMKNewBusinessReasonEdit() : ModalTextEditor(Layout::DoneBar, "出差事由", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKNewBusinessReasonEdit::store(const std::string& text) {
    if (auto* form = dynamic_cast<IosTripForm*>(viewController())) form->storeText("reason", text);
}

}  // namespace plugin_10033
