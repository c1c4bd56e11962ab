/*
 * Keeps the chosen start in the owning screen's record and has that screen show it.
 */
#include "plugin/10043/ios/VMKProjectStartDatePicker.h"

#include "common/projects/IosProjectOwners.h"

namespace plugin_10043 {

void VMKProjectStartDatePicker::store(long long seconds) {
    auto* owner = dynamic_cast<vm::common::projects::ProjectRecordScreen*>(viewController());
    // Writing by key needs an object, so a record not yet there drops the choice.
    if (!owner || !owner->detailData.is_object()) return;
    owner->detailData["projectStart"] = seconds;
    owner->applyData();
}

}  // namespace plugin_10043
