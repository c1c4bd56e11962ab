/*
 * Sets up the content editor with its confirm bar and hands the edited text to the owning event
 * form, if it has one.
 */
#include "ios/VMKProjectRemarkEdit.h"

#include "host/ios/VMPlugin.h"
#include "plugin/10048/ios/IosEventForm.h"

namespace plugin_10050 {

VMKProjectRemarkEdit::VMKProjectRemarkEdit()
    : ModalTextEditor(Layout::ConfirmBar, "内容详情", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKProjectRemarkEdit::store(const std::string& text) {
    if (auto* owner = viewControllerAs<plugin_10048::IosEventForm>()) owner->storeRemarks(text);
}

}  // namespace plugin_10050
