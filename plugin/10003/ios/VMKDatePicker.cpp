/*
 * Puts the picked seconds under beginTime and redraws the editor; once the editor is gone, nothing
 * is stored.
 */
#include "ios/VMKDatePicker.h"

#include "ios/CompanyUserScheduleEdit.h"

namespace plugin_10003 {

void VMKDatePicker::store(long long seconds) {
    auto* owner = viewControllerAs<CompanyUserScheduleEdit>();
    if (!owner || !owner->isAlive()) return;
    owner->detailData["beginTime"] = seconds;
    owner->updateViewData();
}

}  // namespace plugin_10003
