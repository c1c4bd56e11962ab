#pragma once

#include <memory>
#include <string>

#include "common/ItemRequests.h"
#include "common/android/Dialogs.h"
#include "common/approval/AndroidApproverRows.h"
#include "common/trip/TripTexts.h"
#include "host/android/Activity.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace plugin_10033 {

// What a screen that shows the Android business trip form shows otherwise: the new request
// form fills it with the defaults; the detail's draft and re-apply form (compiled in from this
// folder) with its own captions and rules.
struct AndroidTripFormTexts {
    std::string travellersCaption = "出差人员    ";
    std::string startCaption = "开始时间    ";
    std::string backCaption = "结束时间    ";
    std::string copyToCaption = "抄送人       ";
    // The caption of an approver's member row, and of the add row before any approver.
    std::string memberCaption = "审批人       ";
    std::string addApproverFirst = "审批人       必填";
    // The hint "必填" on the travellers, reason, start place, destination and days rows.
    bool hints = true;
    // The refusals of an approver pick (oneself, a member already in a slot, a copy-to person,
    // then, where the text is given, a traveller) and of a copy-to pick (oneself, an approver).
    vm::common::approval::ChainRuleTexts chainRules = vm::common::trip::kAndroidChainRules;
    std::string travellerAsApprover = vm::common::trip::kTravellerAsApprover;
    vm::common::approval::CopyToRuleTexts copyToRules = vm::common::trip::kAndroidCopyToRules;
    // "出差时长不能为空！" is one of the checks of a submission.
    bool checkDays = true;
    // A draft posts its "status" 0 after "days" (else just before it).
    bool draftStatusLast = false;
};

// The Android business trip form: seven white sections on a grey page (travellers; reason;
// start place and destination; days, start and end; borrowed money; work handover; the
// approver member rows, the approver add row and the copy-to row), built into a vertical
// container that the screen puts in its scroll view and ends with its own buttons. The values
// live in the widgets: typed texts in the edit texts, the moments as the time rows' tags
// (seconds), the travellers' and copy-to id lists as their values' tags, the approver chain in
// the slots. The form takes the member picker's results, checks a submission and adds the
// posted fields to an item task.
//
// A screen keeps one as a field, builds it once in doColumnView, hands it command 690 from
// its filter and sends its fields:
//     form.build(act, *page, AndroidTripFormTexts{}, common::now());
//     common::installScreenFilter(view, {.sends = {&send_}, .onPicked = [this](auto& p1, auto* p2) {
//                                            form.onPickerResult(p1, p2); }, .fix = common::FormLocationFix::Asked});
//     if (const char* failure = form.firstFailedCheck()) common::toast(failure);
//     send_.post(server::kTrip, action::kAdd, form.fields(draft), view, cmd::kPublishDone, AtEnd::CloseOnSuccess);
// The detail's draft form compiles this file in (BORROW of plugin/10033/android/AndroidTripForm.cpp)
// and passes its differences as texts: its captions, no hints, no refusal of a traveller as
// approver, its copy-to refusal text, no check of the duration and the draft's status last.
class AndroidTripForm {
public:
    void build(vm::android::Activity* act, vm::android::LinearLayout& into, const AndroidTripFormTexts& texts,
               long long builtAt);

    // The date-time dialog on the time row marked as the target.
    void getDateAndTime();
    // The member-picker result command, the answer of the last pick opened (once): a confirmed pick joins the
    // chain or replaces the travellers or the copy-to list, after the refusals; anything else
    // is ignored.
    void onPickerResult(const vm::android::CommandParam& param1, const vm::android::Intent* param2);

    // The first check of a submission that fails, as its toast; null when all pass.
    const char* firstFailedCheck() const;
    // The fields after "func" and "ticket": starting, destination, startTime, backTime,
    // travelUser, reason, workConnect, prices (every "￥" removed), approverID, CC, days; a
    // draft puts "status" 0 before "days" (or after it) and posts a moment only where its row
    // holds one.
    std::vector<vm::common::PostField> fields(bool draft) const;

    // The target of the next date-time dialog: 1 start, 2 end, 0 none.
    int beginORend = 0;
    // The picker mode of the last opening (2 one approver, 1 several members), and whether a
    // choice of several is for the copy-to list (else the travellers).
    int oneOrTwo = 2;
    bool pickingCopyTo = false;
    // The approver slots and their member rows.
    vm::common::approval::AndroidApproverRows approvers;

    vm::android::TextViewPtr travellers, startTime, backTime, addApprover, copyTo;
    vm::android::EditTextPtr reason, starting, destination, days, prices, workConnect;

private:
    void approverPicked(const std::string& id, const std::string& names);
    void copyToPicked(const std::vector<std::string>& ids, const std::string& names);

    AndroidTripFormTexts texts_;
    std::string userId_;
    vm::android::TextViewPtr target_;
    std::unique_ptr<vm::common::DateTimeDialog> dateTime_;
    vm::common::MemberPick pick_;
};

}  // namespace plugin_10033
