/*
 * Holds the parts of the iOS leave form that don't depend on a screen's layout: reading moments,
 * opening choosers, checking and collecting the fields. It keeps only pointers to the screen and
 * its record, so both must outlive it, and a change the screen makes to the record is seen at the
 * next call. The form writes nothing back; storing a choice is up to the screen.
 */
#include "plugin/10025/ios/IosLeaveForm.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ios/MomentRow.h"
#include "common/ios/Sheets.h"
#include "common/leave/LeaveTexts.h"
#include "host/ios/FormRequest.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace common = vm::common;
namespace leave = vm::common::leave;

namespace plugin_10025 {

std::optional<long long> IosLeaveForm::moment(const char* key) const { return common::storedMoment(objectForKey(*record_, key)); }

void IosLeaveForm::showMoment(const vm::Json& stored, Label& date, Label& time, Label& weekday) {
    auto s = common::storedMoment(stored);
    if (!s) {
        date.setText("");
        time.setText("");
        weekday.setText("");
        return;
    }
    date.setText(common::formatTime(*s, "%Y-%m-%d"));
    time.setText(common::formatTime(*s, "%H:%M"));
    // "%w" gives "0" for Sunday up to "6" for Saturday, and weekdayName takes that digit as a
    // number.
    weekday.setText(common::weekdayName(std::atoi(common::formatTime(*s, "%w").c_str()), vm::sim::Os::Ios));
}

VMActionSheetPtr IosLeaveForm::chooseType(bool hostSheet, const ListPicker& picker, std::function<void(long long)> chosen) {
    vm::Json type = objectForKey(*record_, "type");
    // picker is called only on the wheel path and chosen is used only by the host sheet, so a
    // caller may pass null for the one its path doesn't need. The null returned below means there
    // is no host sheet to hold.
    if (hostSheet) return common::presentChoiceSheet(screen_, leave::leaveTypeLabels(vm::sim::Os::Ios), type, std::move(chosen));
    common::ListPickerSheet::present(picker(), screen_, "选择事假类型", type);
    return nullptr;
}

VMActionSheetPtr IosLeaveForm::chooseMoment(const char* key, int mode, bool hostSheet, const DatePicker& picker,
                                            std::function<void(long long)> chosen) {
    long long at = moment(key).value_or(common::now());
    if (hostSheet) return common::presentDateSheet(screen_, mode, at, std::move(chosen));
    common::DatePickerSheet::present(picker(), screen_, mode, at);
    return nullptr;
}

std::optional<std::string> IosLeaveForm::firstProblem(const std::string& days, const std::string& reason, int approvers) {
    if (days.empty()) return "请填写请假时长！";
    if (reason.empty()) return "请填写请假事由！";
    // Reached only with days and reason filled in, so a missing approver is the last thing the
    // user hears of.
    if (approvers == 0) return "审批人不能为空";
    return std::nullopt;
}

std::vector<common::PostField> IosLeaveForm::fields(const std::string& days, const std::string& reason,
                                                    const std::string& handover, const std::string& approverIds) const {
    // The record's keys are lower case, "begintime" and "endtime", while the posted ones are
    // "beginTime" and "endTime". Type, moments and copy-to ids come from the record, the rest from
    // the caller.
    return {{"type", stringForKey(*record_, "type")},
            {"beginTime", stringForKey(*record_, "begintime")},
            {"endTime", stringForKey(*record_, "endtime")},
            {"days", days},
            {"reason", reason},
            {"workConnect", handover},
            {"approverID", approverIds},
            {"CC", common::postedIdList(stringForKey(*record_, "CC"), common::LastComma::Added)}};
}

}  // namespace plugin_10025
