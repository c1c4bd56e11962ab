/*
 * Hands the moment picked for a new project's end to the form that hosts the sheet, and brings the
 * form's buttons back on Done and Cancel alike.
 */
#include "plugin/10039/ios/VMKNewProjectFinishDatePicker.h"

#include "plugin/10039/ios/VMKNewCompanyProjectOfApproveView.h"

namespace plugin_10039 {

void VMKNewProjectFinishDatePicker::store(long long seconds) {
    if (auto* owner = dynamic_cast<VMKNewCompanyProjectOfApproveView*>(viewController())) owner->didFinishDateSelected(seconds);
}

void VMKNewProjectFinishDatePicker::doPickDoneClick() {
    auto* owner = dynamic_cast<VMKNewCompanyProjectOfApproveView*>(viewController());
    DatePickerSheet::doPickDoneClick();
    if (owner) owner->showDoneButton();
}

void VMKNewProjectFinishDatePicker::doPickCancelClick() {
    // The form is looked up before the base class handles the tap, so the lookup does not rely on
    // the sheet still being attached afterwards.
    auto* owner = dynamic_cast<VMKNewCompanyProjectOfApproveView*>(viewController());
    DatePickerSheet::doPickCancelClick();
    if (owner) owner->showDoneButton();
}

}  // namespace plugin_10039
