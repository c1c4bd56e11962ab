/*
 * Keeps the chosen end in the owning screen's record and has that screen show it; without such an
 * owner the choice is dropped.
 */
#include "plugin/10043/ios/VMKProjectFinishDatePicker.h"

#include "common/projects/IosProjectOwners.h"

namespace plugin_10043 {

void VMKProjectFinishDatePicker::store(long long seconds) {
    auto* owner = dynamic_cast<vm::common::projects::ProjectRecordScreen*>(viewController());
    if (!owner || !owner->detailData.is_object()) return;
    owner->detailData["projectEnd"] = seconds;
    owner->applyData();
}

}  // namespace plugin_10043
