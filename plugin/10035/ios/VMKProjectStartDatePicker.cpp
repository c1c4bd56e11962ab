/*
 * Writes the picked start, in seconds, into the owning screen's record, replacing a record that is
 * no JSON object, and does nothing without such an owner.
 */
#include "VMKProjectStartDatePicker.h"

#include "common/projects/IosProjectOwners.h"

namespace plugin_10035 {

void VMKProjectStartDatePicker::store(long long seconds) {
    auto* owner = viewControllerAs<vm::common::projects::ProjectRecordScreen>();
    if (!owner) return;
    if (!owner->detailData.is_object()) owner->detailData = vm::Json::object();
    owner->detailData["eventStart"] = seconds;
    owner->applyData();
}

}  // namespace plugin_10035
