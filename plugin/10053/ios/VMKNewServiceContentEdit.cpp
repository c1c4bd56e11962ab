/*
 * Edits the new trace's description in a modal editor. Storing writes "explain" into the form's
 * detailData first, then calls applyData3 to refresh from it; without that form the text is
 * dropped.
 */
#include "ios/VMKNewServiceContentEdit.h"

#include "common/servicetrace/IosTraceForm.h"
#include "host/ios/VMPlugin.h"
#include "ios/newCompanyServiceTraceView.h"

namespace plugin_10053 {

VMKNewServiceContentEdit::VMKNewServiceContentEdit()
    : ModalTextEditor(Layout::DoneBar, "服务说明", vm::ios::VMPlugin::pluginImage("back.png"),
                      vm::common::servicetrace::kDescriptionEditorLook) {}

void VMKNewServiceContentEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<newCompanyServiceTraceView>();
    if (!owner) return;
    owner->detailData["explain"] = text;
    owner->applyData3();
}

}  // namespace plugin_10053
