/*
 * Writes the picked end, in seconds, into the owning screen's record, replacing a record that is
 * no JSON object, and does nothing without such an owner.
 */
#include "VMKProjectFinishDatePicker.h"

#include "common/projects/IosProjectOwners.h"

namespace plugin_10035 {

void VMKProjectFinishDatePicker::store(long long seconds) {
    auto* owner = viewControllerAs<vm::common::projects::ProjectRecordScreen>();
    if (!owner) return;
    if (!owner->detailData.is_object()) owner->detailData = vm::Json::object();
    owner->detailData["eventEnd"] = seconds;
    owner->applyData();
}

}  // namespace plugin_10035
