/*
 * Builds a one-field text dialog on the shared input dialog, then adds the hint to its field.
 */
#include "common/approval/AndroidTextEntryDialog.h"

#include "common/android/Dialogs.h"
#include "host/android/TextView.h"

namespace vm::common::approval {

android::AlertDialogPtr showTextEntryDialog(const std::string& title, const std::string& hint,
                                            std::function<void(const std::string&)> onConfirm, const std::string& text) {
    auto dialog = showInputDialog(title, text, !text.empty(), std::move(onConfirm));
    // If the content view is no EditText, the dialog is returned without a hint.
    if (auto field = std::dynamic_pointer_cast<android::EditText>(dialog->contentView())) field->setHint(hint);
    return dialog;
}

}  // namespace vm::common::approval
