/*
 * Stores the edited text as passed, an empty one included, and redraws; if the editor is no longer
 * alive, the text is dropped.
 */
#include "ios/VMKScheduleItemContentEdit.h"

#include "ios/CompanyUserScheduleEdit.h"

namespace plugin_10003 {

VMKScheduleItemContentEdit::VMKScheduleItemContentEdit() : ModalTextEditor(Layout::Buttons, "") {}

void VMKScheduleItemContentEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<CompanyUserScheduleEdit>();
    if (!owner || !owner->isAlive()) return;
    owner->detailData["content"] = text;
    owner->updateViewData();
}

}  // namespace plugin_10003
