/*
 * Offers the shared list of task statuses and hands the chosen code to the new task plan form,
 * which stores and shows it.
 */
#include "ios/VMKTaskPlanPicker.h"

#include "common/taskplans/TaskStatusChooser.h"
#include "ios/VMKNewTaskPlan.h"

namespace plugin_10043 {

VMKTaskPlanPicker::VMKTaskPlanPicker() : ListPickerSheet(vm::common::taskplans::taskStatusRows()) {}

void VMKTaskPlanPicker::store(int code) {
    if (auto* form = viewControllerAs<VMKNewTaskPlan>()) form->onTaskStatusSelected(code);
}

}  // namespace plugin_10043
