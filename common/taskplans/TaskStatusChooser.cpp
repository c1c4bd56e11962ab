/*
 * Offers the task status labels for picking on both front-ends from one row list, where a row's
 * position doubles as its status code. The iOS overload hands the stored code to one of two
 * sheets. The Android overload reads the current code from the field's tag and, at a choice,
 * updates that field before telling the caller.
 */
#include "common/taskplans/TaskStatusChooser.h"

#include "common/ChoiceCode.h"
#include "common/android/Dialogs.h"
#include "common/ios/Sheets.h"
#include "common/projects/TaskStatus.h"

namespace vm::common::taskplans {

std::vector<std::string> taskStatusRows() {
    std::vector<std::string> rows;
    for (int code = 0; code <= 4; ++code) rows.push_back(projects::taskStatusLook(code)->label);
    return rows;
}

void chooseTaskStatus(ios::VMViewController* owner, const Json& storedCode, bool hostSheet,
                      const std::function<std::shared_ptr<ListPickerSheet>()>& picker,
                      std::function<void(long long)> onSelected) {
    if (hostSheet) {
        presentChoiceSheet(owner, taskStatusRows(), storedCode, std::move(onSelected));
        return;
    }
    // picker is called only on this path, so no wheel is built for the host's sheet.
    ListPickerSheet::present(picker(), owner, "请选择任务状态", storedCode);
}

android::AlertDialogPtr chooseTaskStatus(const android::TextViewPtr& field, std::function<void(int)> onChosen,
                                         std::function<bool()> stillOffered) {
    std::vector<std::string> rows = taskStatusRows();
    // Without a field or a usable code in its tag, current is -1, which is no row's index.
    int current = field ? choiceCode(field->getTag(), rows.size()).value_or(-1) : -1;
    android::TextView* target = field.get();
    return showItemDialog("请选择任务状态", rows, current, true,
                          [target, rows, onChosen = std::move(onChosen), stillOffered = std::move(stillOffered)](int code) {
        if (code < 0 || static_cast<std::size_t>(code) >= rows.size()) return;
        if (stillOffered && !stillOffered()) return;
        if (target) {
            target->setText(rows[static_cast<std::size_t>(code)]);
            // Choosing row 2 stores "2", which the next opening reads back through choiceCode.
            target->setTag(Json(std::to_string(code)));
        }
        if (onChosen) onChosen(code);
    });
}

}  // namespace vm::common::taskplans
