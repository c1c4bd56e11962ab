#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "common/ios/PickerSheets.h"
#include "host/ios/Label.h"
#include "host/ios/VMActionSheet.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Json.h"

namespace plugin_10025 {

// The leave request being written on iOS: the new request form's values in its form record,
// and those of the draft page of the leave detail (10026), which compiles this class in. Each
// screen lays its rows out its own way and keeps its editors and pickers; the form reads the
// stored moments, opens the type and moment choosers (the host's sheets from iOS 8, the
// screen's own picker below), checks a submission and gives the fields the requests post.
class IosLeaveForm {
public:
    IosLeaveForm(vm::ios::VMViewController& screen, const vm::Json& record) : screen_(&screen), record_(&record) {}

    // The moment stored under the key: a number, or a text of one; none for anything else.
    std::optional<long long> moment(const char* key) const;
    // Its date "%Y-%m-%d", time "%H:%M" and weekday ("星期天" for Sunday); all three empty
    // when it is none.
    static void showMoment(const vm::Json& stored, vm::ios::Label& date, vm::ios::Label& time, vm::ios::Label& weekday);

    // The type chooser on the record's "type": the leave types in a choice sheet, or the
    // screen's wheel titled "选择事假类型". `chosen` gets the row (the sheet's choice).
    using ListPicker = std::function<std::shared_ptr<vm::common::ListPickerSheet>()>;
    vm::ios::VMActionSheetPtr chooseType(bool hostSheet, const ListPicker& picker, std::function<void(long long)> chosen);
    // The date (mode 1) or time-of-day (mode 0) chooser of the moment under the key, at that
    // moment or, where there is none, at the present. `chosen` gets the sheet's moment.
    using DatePicker = std::function<std::shared_ptr<vm::common::DatePickerSheet>()>;
    vm::ios::VMActionSheetPtr chooseMoment(const char* key, int mode, bool hostSheet, const DatePicker& picker,
                                           std::function<void(long long)> chosen);
    // The same for the start ("begintime") or the end ("endtime"), with the screen's picker
    // class of each.
    template <class StartPicker, class FinishPicker>
    vm::ios::VMActionSheetPtr chooseStartOrEnd(bool start, int mode, bool hostSheet, std::function<void(long long)> chosen) {
        auto picker = [start]() -> std::shared_ptr<vm::common::DatePickerSheet> {
            if (start) return std::make_shared<StartPicker>();
            return std::make_shared<FinishPicker>();
        };
        return chooseMoment(start ? "begintime" : "endtime", mode, hostSheet, picker, std::move(chosen));
    }

    // The checks of "提交申请" in their order: the alert text of the first that fails.
    static std::optional<std::string> firstProblem(const std::string& days, const std::string& reason, int approvers);
    // "type", "beginTime", "endTime" (the record's), "days", "reason", "workConnect" (as shown),
    // "approverID" and "CC" (the record's, without empty entries), in this order.
    std::vector<vm::common::PostField> fields(const std::string& days, const std::string& reason,
                                              const std::string& handover, const std::string& approverIds) const;

private:
    vm::ios::VMViewController* screen_;
    const vm::Json* record_;
};

}  // namespace plugin_10025
