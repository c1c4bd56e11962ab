#include "common/approval/AndroidTextEntryDialog.h"

#include "host/android/VMPlugin.h"

namespace vm::common::approval {

android::AlertDialogPtr showTextEntryDialog(const std::string& title, const std::string& hint,
                                            std::function<void(const std::string&)> onConfirm) {
    auto field = android::VMPlugin::createEditText();
    field->setHint(hint);
    android::EditText* raw = field.get();
    auto b = android::VMPlugin::createAlertDialogBuilder();
    b->setTitle(title);
    b->setView(field);
    b->setPositiveButton("确定", [raw, onConfirm = std::move(onConfirm)] {
        if (onConfirm) onConfirm(raw->getText());
    });
    b->setNegativeButton("取消");
    auto dialog = b->show();
    field->requestFocus();
    return dialog;
}

}  // namespace vm::common::approval
