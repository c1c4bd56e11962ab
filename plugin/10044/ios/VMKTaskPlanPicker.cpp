#include "ios/VMKTaskPlanPicker.h"

#include "common/taskplans/TaskStatusChooser.h"
#include "ios/VMKTaskPlanDetail.h"

namespace plugin_10044 {

VMKTaskPlanPicker::VMKTaskPlanPicker() : ListPickerSheet(vm::common::taskplans::taskStatusRows()) {}

void VMKTaskPlanPicker::doPickDoneClick() {
    auto keep = shared_from_this();
    store(selectedRowInComponent(0));
    dismiss(1);
    // The label keeps its text until the reload that follows the change.
    if (auto* detail = viewControllerAs<VMKTaskPlanDetail>()) detail->onDoConfirmSendClick();
}

void VMKTaskPlanPicker::store(int code) {
    if (auto* detail = viewControllerAs<VMKTaskPlanDetail>()) detail->detailData["projectStatus"] = code;
}

}  // namespace plugin_10044
