/*
 * Hands the moment picked for a new project's start to the form that hosts the sheet, and brings
 * the form's buttons back on Done and Cancel alike.
 */
#include "plugin/10039/ios/VMKNewProjectStartDatePicker.h"

#include "plugin/10039/ios/VMKNewCompanyProjectOfApproveView.h"

namespace plugin_10039 {

void VMKNewProjectStartDatePicker::store(long long seconds) {
    if (auto* owner = dynamic_cast<VMKNewCompanyProjectOfApproveView*>(viewController())) owner->didStartDateSelected(seconds);
}

void VMKNewProjectStartDatePicker::doPickDoneClick() {
    // Taken before the base class handles the tap, so that showDoneButton can still reach the form
    // if closing the sheet detaches it.
    auto* owner = dynamic_cast<VMKNewCompanyProjectOfApproveView*>(viewController());
    DatePickerSheet::doPickDoneClick();
    if (owner) owner->showDoneButton();
}

void VMKNewProjectStartDatePicker::doPickCancelClick() {
    auto* owner = dynamic_cast<VMKNewCompanyProjectOfApproveView*>(viewController());
    DatePickerSheet::doPickCancelClick();
    if (owner) owner->showDoneButton();
}

}  // namespace plugin_10039
