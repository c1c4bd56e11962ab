/*
 * Edits the draft's description in a modal editor. Storing puts the text into the detail screen's
 * detailData first, then calls applyData6 to refresh from it; without that screen the text is
 * dropped.
 */
#include "ios/VMKDraftServiceContentEdit.h"

#include "common/servicetrace/IosTraceForm.h"
#include "host/ios/VMPlugin.h"
#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {

VMKDraftServiceContentEdit::VMKDraftServiceContentEdit()
    : ModalTextEditor(Layout::DoneBar, "服务说明", vm::ios::VMPlugin::pluginImage("back.png"),
                      vm::common::servicetrace::kDescriptionEditorLook) {}

void VMKDraftServiceContentEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<CompanyServiceTraceDetailView>();
    if (!owner) return;
    owner->detailData["explain"] = text;
    owner->applyData6();
}

}  // namespace plugin_10052
