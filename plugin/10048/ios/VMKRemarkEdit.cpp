/*
 * Sets the content editor's layout, title and back picture, and passes the confirmed text to the
 * event form behind it, if there is one.
 */
#include "plugin/10048/ios/VMKRemarkEdit.h"

#include "host/ios/VMPlugin.h"
#include "plugin/10048/ios/IosEventForm.h"

namespace plugin_10048 {

VMKRemarkEdit::VMKRemarkEdit() : ModalTextEditor(Layout::ConfirmBar, "内容详情", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKRemarkEdit::store(const std::string& text) {
    if (auto* owner = viewControllerAs<IosEventForm>()) owner->storeRemarks(text);
}

}  // namespace plugin_10048
