/*
 * The picked code goes under the field's own key, and only while the owning controller is a living
 * editor; otherwise the choice is dropped.
 */
#include "ios/ScheduleCodePicker.h"

#include "ios/CompanyUserScheduleEdit.h"

namespace plugin_10003 {

ScheduleCodePicker::ScheduleCodePicker(const ChoiceField& field) : ListPickerSheet(field.rows), field_(field) {}

void ScheduleCodePicker::store(int code) {
    auto* owner = viewControllerAs<CompanyUserScheduleEdit>();
    if (!owner || !owner->isAlive()) return;
    owner->detailData[field_.key] = code;
    owner->updateViewData();
}

}  // namespace plugin_10003
