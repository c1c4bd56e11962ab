/*
 * Passes an edited text to the minutes form behind the editor, under the record key fixed at
 * construction.
 */
#include "common/meeting/IosMinutesTextEditor.h"

#include "common/meeting/IosMinutesForm.h"

namespace vm::common::meeting {

IosMinutesTextEditor::IosMinutesTextEditor(std::string title, std::string key, ios::ImagePtr backImage)
    : ModalTextEditor(Layout::ConfirmBar, std::move(title), std::move(backImage)), key_(std::move(key)) {}

void IosMinutesTextEditor::store(const std::string& text) {
    // The text is dropped when no such form is found.
    if (auto* form = viewControllerAs<IosMinutesForm>()) form->storeText(key_, text);
}

}  // namespace vm::common::meeting
