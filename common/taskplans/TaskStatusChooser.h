#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ios/PickerSheets.h"
#include "host/android/AlertDialog.h"
#include "host/android/TextView.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Json.h"

namespace vm::common::taskplans {

// The rows of every task status chooser: the five status labels in code order, so that a
// chosen row's index is the code.
std::vector<std::string> taskStatusRows();

// iOS: the status chooser on the stored code. From iOS 8 the host's choice sheet, whose
// choice goes to onSelected; below iOS 8 the screen's own wheel in the sheet "请选择任务状态",
// whose Done acts as that screen's class says.
void chooseTaskStatus(ios::VMViewController* owner, const Json& storedCode, bool hostSheet,
                      const std::function<std::shared_ptr<ListPickerSheet>()>& picker,
                      std::function<void(long long)> onSelected);

// Android: the item dialog "请选择任务状态" on the field's code (its tag); a choice shows the
// label in the field, keeps the code as the text "0" to "4" in its tag, then runs onChosen;
// where `stillOffered` says no at the choice, the choice only closes the dialog.
android::AlertDialogPtr chooseTaskStatus(const android::TextViewPtr& field, std::function<void(int)> onChosen = nullptr,
                                         std::function<bool()> stillOffered = nullptr);

}  // namespace vm::common::taskplans
