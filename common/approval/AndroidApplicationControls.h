#pragma once

#include <functional>
#include <string>

#include "common/approval/AndroidApprovalAdditions.h"
#include "common/approval/AndroidApproverRows.h"
#include "common/approval/DetailControls.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::common::approval {

// The controls an application detail (leave, business trip, project application) gives a
// viewer; its DetailControls table names them per case.
enum class ApplicationControl {
    Recall,                 // "撤回" in the title bar
    Decide,                 // "同意" / "不同意" and the approver's additions
    WideAdditionCaptions,   // the wide captions of the approver and copy-to values
    Archive,                // "归档" in the title bar
    ReapplyAndDelete,       // "重新申请" / "删除"
};

// The feature's texts of those controls: the captions of the approver and copy-to values,
// narrow and wide. The steps' own words are the application details' and need no filling. The
// leave detail's:
//     {.approverCaption = "审批人：    ", .wideApproverCaption = "审批人        ",
//      .copyToCaption = "抄送人：    ", .wideCopyToCaption = "抄送人       "}
struct ApplicationControlTexts {
    std::string approverCaption;
    std::string wideApproverCaption;
    std::string copyToCaption;
    std::string wideCopyToCaption;
    std::string recall = "撤回";
    std::string recallQuestion = "确定撤回吗？";
    std::string archive = "归档";
    std::string archiveQuestion = "确定归档吗？";
    std::string agree = "同意";
    std::string disagree = "不同意";
    std::string agreeQuestion = "确定同意吗？";
    std::string disagreeQuestion = "确定不同意吗？";
    std::string opinionHint = "输入批复意见";
    std::string reapply = "重新申请";
    std::string remove = "删除";
};

// What the feature does at each step: recall and archive once the user confirmed them, decide
// once the user confirmed the decision with the opinion typed (empty included); reapply and
// remove at the buttons' taps (they ask themselves).
struct ApplicationSteps {
    std::function<void()> recall;
    std::function<void()> archive;
    std::function<void(bool agree, const std::string& opinion)> decide;
    std::function<void()> reapply;
    std::function<void()> remove;
};

// The controls of an Android application detail: the approver and copy-to rows, whose values
// open the approver's additions; the "同意" / "不同意" row, each asking for the opinion first;
// the "重新申请" / "删除" row; and the title bar's step ("撤回" or "归档", each confirmed
// first). Each load shows what the feature's table gives the viewer, so that a reload that
// finds the request moved on (decided by another approver, recalled) takes away what it no
// longer offers: a question or a decision dialog opened before such a load sends nothing when
// answered after it.
//
// The application details' screen (AndroidApplicationDetail) makes one, adds its rows to the
// read-only page, and on every load shows the controls decide() gives and fills it from the record:
//     controls_.build(act, view, additions, texts, chevron, {...steps...}, [this] { additionFilter_ = true; });
//     page->addView(controls_.approverRow());  ...
//     controls_.show(approval::decide(table, viewer));
//     controls_.fill(r, approverSlots, copyToIds, proposerId, loginUserId);
class AndroidApplicationControls {
public:
    // chevron: the feature's picture at the end of the two values while the viewer may add to
    // them. installAdditionFilter: run at a tap on a value, as the picker opens, so that the
    // screen hands the picker's results to the additions from then on.
    void build(android::Activity* act, android::ColumnView* view, AndroidApprovalAdditions* additions,
               ApplicationControlTexts texts, android::DrawablePtr chevron, ApplicationSteps steps,
               std::function<void()> installAdditionFilter);

    const android::LinearLayoutPtr& approverRow() const { return approverRow_; }
    const android::LinearLayoutPtr& copyToRow() const { return copyToRow_; }
    const android::LinearLayoutPtr& agreeRow() const { return agreeRow_; }
    const android::LinearLayoutPtr& reapplyDeleteRow() const { return reapplyDeleteRow_; }

    void show(const Controls<ApplicationControl>& controls);
    // The record's approvers and copy-to people ("approverName", "CCName"; "null" shows as
    // nothing), and the additions started again from them: the approver slots, the copy-to id
    // list, the proposer and the signed-in user.
    void fill(const android::JSONObject& r, AndroidApproverRows* slots, const std::string& copyToIds,
              long long proposerId, long long loginUserId);

    // What the last load offers.
    const Controls<ApplicationControl>& shown() const { return shown_; }

private:
    // The step's question; "确定" runs it while the last load still offers it.
    void ask(const std::string& question, ApplicationControl step, const std::function<void()>& run);
    void askDecision(bool agree);

    android::Activity* act_ = nullptr;
    android::ColumnView* view_ = nullptr;
    AndroidApprovalAdditions* additions_ = nullptr;
    ApplicationControlTexts texts_;
    android::DrawablePtr chevron_;
    ApplicationSteps steps_;
    Controls<ApplicationControl> shown_;
    android::LinearLayoutPtr approverRow_, copyToRow_, agreeRow_, reapplyDeleteRow_;
    android::TextViewPtr approverCaption_, approverValue_, copyToCaption_, copyToValue_;
};

}  // namespace vm::common::approval
