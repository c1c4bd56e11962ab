/*
 * Keeps an Android leave request in its own widgets: what the user sees is the text, and what gets
 * posted is mostly the tag beside it. attach must run first, as it sets the starting tags and the
 * login user's id that the pick checks compare with. Choosers, picks and fill then change text and
 * tag, and fields reads them back for the request.
 */
#include "plugin/10025/android/AndroidLeaveForm.h"

#include "common/IdList.h"
#include "common/android/RecordText.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/PickRules.h"
#include "common/leave/LeaveTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10025 {

namespace {
// Drops each comma, so a picked "Li," becomes "Li" before it goes into an approver slot.
std::string withoutCommas(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ',') out += c;
    return out;
}
}  // namespace

void AndroidLeaveForm::attach(Activity* act, Widgets widgets, const Texts& texts, long long builtAt) {
    act_ = act;
    w_ = std::move(widgets);
    texts_ = texts;
    userId_ = VMPlugin::createDBUtil()->getLoginInfo().getString("userid");
    dateTime_ = std::make_unique<common::DateTimeDialog>(common::DateTimeDialog::Seeding::Field, builtAt);
    w_.type->setTag(vm::Json("0"));
    w_.copyTo->setTag(vm::Json(""));
    approvers.setLook({texts_.approverCaption, VMPlugin::pluginImage("img_delete.png"), act});
    approvers.attach(w_.memberRows);
    // Runs after a member row is deleted; the add row falls back to its first caption only once
    // the last approver is gone.
    approvers.onDeleted = [this](int) {
        if (approvers.allEmpty()) w_.addApprover->setText(texts_.noApprover);
    };
}

void AndroidLeaveForm::chooseType() {
    // The position in the label list is itself the type code: choosing the third label stores "2"
    // in the tag, which fields posts.
    common::showItemDialog("请选择请假类型", leave::leaveTypeLabels(vm::sim::Os::Android), -1, false, [this](int i) {
        w_.type->setText(leave::leaveTypeLabel(i, vm::sim::Os::Android));
        w_.type->setTag(vm::Json(std::to_string(i)));
    });
}

void AndroidLeaveForm::chooseMoment(const TextViewPtr& field) {
    if (field && dateTime_) dateTime_->open(field);
}

void AndroidLeaveForm::pickApprover() {
    // The pick kind has to be noted when the picker opens, because onPickerResult learns from it
    // alone whether the answer is an approver or a copy-to list.
    oneOrTwo = 2;
    pick_.open(act_, false);
}

void AndroidLeaveForm::pickCopyTo() {
    oneOrTwo = 1;
    pick_.open(act_, true);
}

void AndroidLeaveForm::onPickerResult(const CommandParam& param1, const Intent* param2) {
    auto result = pick_.take(param1, param2);
    if (!result.confirmed) return;
    auto ids = common::split_strName_strChar(result.ids, ",");
    // A confirmed answer without ids changes nothing, so the copy-to people chosen before stay.
    if (ids.empty()) return;
    if (oneOrTwo == 2) approverPicked(ids.front(), result.names);
    else if (oneOrTwo == 1) copyToPicked(ids, result.names);
}

void AndroidLeaveForm::approverPicked(const std::string& id, const std::string& names) {
    std::string copyTo = jsonText(w_.copyTo->getTag());
    approval::PickTests tests{.isSelf = [this](const std::string& v) { return v == userId_; },
                              .inChain = [this](const std::string& v) { return approvers.holds(v + ","); },
                              .inCopyTo = [&copyTo](const std::string& v) { return approval::listHolds(copyTo, v); }};
    if (auto refusal = approval::firstRefusalByRule({id}, approval::chainRules(leave::kAndroidChainRules, tests))) {
        common::toast(*refusal);
        return;
    }
    approvers.add(id + ",", withoutCommas(names));
    w_.addApprover->setText("继续添加");
}

void AndroidLeaveForm::copyToPicked(const std::vector<std::string>& ids, const std::string& names) {
    // The current copy-to list isn't tested, because the new pick replaces it as a whole. One
    // refused member rejects the entire pick and leaves the old text and tag.
    approval::PickTests tests{.isSelf = [this](const std::string& v) { return v == userId_; },
                              .inChain = [this](const std::string& v) { return approvers.holds(v + ","); }};
    if (auto refusal = approval::firstRefusalByMember(ids, approval::copyToRules(leave::kAndroidCopyToRules, tests))) {
        common::toast(*refusal);
        return;
    }
    w_.copyTo->setText(approval::blanksForCommas(names));
    w_.copyTo->setTag(vm::Json(common::joinIdList(ids)));
}

void AndroidLeaveForm::fill(const JSONObject& r) {
    approvers.load(common::textOrEmpty(r, "approverID"), common::textOrEmpty(r, "approverName"));
    // A JSON null can come back from getString as the text "null", which counts here as no
    // approver.
    std::string names = r.getString("approverName");
    w_.addApprover->setText(names != "null" && !names.empty() ? "继续添加" : texts_.noApprover);

    std::string type = r.getString("type");
    // With a null or empty type the tag keeps its earlier code, "0" after attach, so fields still
    // has a code to post.
    if (!r.isNull("type") && !type.empty()) w_.type->setTag(vm::Json(type));
    w_.type->setText(leave::leaveTypeLabel(type, vm::sim::Os::Android));
    approval::showMomentField(*w_.start, r, "begintime");
    approval::showMomentField(*w_.end, r, "endtime");
    if (!r.isNull("days")) w_.days->setText(r.getString("days"));
    w_.reason->setText(common::textOrEmpty(r, "reason"));
    w_.handover->setText(common::textOrEmpty(r, "workConnect"));
    // Names and ids are replaced together or not at all; names without a stored "CC" get an empty
    // id list.
    if (!r.isNull("CCName")) {
        w_.copyTo->setText(approval::blanksForCommas(r.getString("CCName")));
        w_.copyTo->setTag(vm::Json(common::postedIdList(r.isNull("CC") ? std::string() : r.getString("CC"), common::LastComma::Added)));
    }
}

std::vector<common::PostField> AndroidLeaveForm::fields(bool momentsOptional) const {
    std::vector<common::PostField> out = {{"reason", w_.reason->getText()},
                                          {"workConnect", w_.handover->getText()},
                                          {"type", jsonText(w_.type->getTag())},
                                          {"approverID", approvers.joined()},
                                          {"CC", jsonText(w_.copyTo->getTag())}};
    for (auto [key, field] : {std::pair{"beginTime", w_.start}, std::pair{"endTime", w_.end}}) {
        if (momentsOptional && !hasMoment(field)) continue;
        // An unset moment is posted as "0" unless momentsOptional left it out above. With only the
        // start set, fields(false) gives endTime "0" and fields(true) gives no endTime.
        out.push_back({key, hasMoment(field) ? jsonText(field->getTag()) : "0"});
    }
    out.push_back({"days", w_.days->getText()});
    return out;
}

}  // namespace plugin_10025
