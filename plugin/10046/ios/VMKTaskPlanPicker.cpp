/*
 * Offers the task statuses as a list and passes the chosen code to the editor; when the view
 * controller is not a VMKTaskPlanEdit, the choice is dropped.
 */
#include "ios/VMKTaskPlanPicker.h"

#include "common/taskplans/TaskStatusChooser.h"
#include "ios/VMKTaskPlanEdit.h"

namespace plugin_10046 {

VMKTaskPlanPicker::VMKTaskPlanPicker() : ListPickerSheet(vm::common::taskplans::taskStatusRows()) {}

void VMKTaskPlanPicker::store(int code) {
    if (auto* editor = viewControllerAs<VMKTaskPlanEdit>()) editor->onTaskStatusSelected(code);
}

}  // namespace plugin_10046
