/*
 * Keeps a project application's input between a screen's widgets and the fields of its request.
 * attach has to run first, since it stores the widgets and builds the dialog that the other
 * methods use; fill can then load a stored record. A pick notes its kind in a shared member, and
 * onPickerResult uses that to send the answer to the approver chain or to one of the two lists,
 * where the refusal rules run before anything is stored. Moments and people are posted from the
 * widgets' tags, while firstProblem looks at the texts, so both have to change together.
 */
#include "plugin/10039/android/AndroidProjectForm.h"

#include <algorithm>

#include "common/IdList.h"
#include "common/android/RecordText.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/PickRules.h"
#include "common/projectapply/ProjectApplyTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace projectapply = vm::common::projectapply;

namespace plugin_10039 {

namespace {
// A tag as the form posts it: a whole number as its digits, a text as it stands, anything
// else (no selection yet) as the empty text.
std::string tagText(const vm::Json& tag) {
    // Moments are tagged with numbers, id lists and blank moments with strings, so one reader
    // serves both kinds of field.
    if (tag.is_number_integer()) return std::to_string(tag.get<long long>());
    if (tag.is_string()) return tag.get<std::string>();
    return {};
}
}  // namespace

void AndroidProjectForm::attach(Activity* act, Widgets widgets, Look look, long long builtAt) {
    act_ = act;
    w_ = std::move(widgets);
    look_ = std::move(look);
    userId_ = VMPlugin::createDBUtil()->getLoginInfo().getString("userid");
    dateTime_ = std::make_unique<common::DateTimeDialog>(look_.seeding, builtAt);
    w_.copyTo->setTag(vm::Json(""));
    approvers.setLook({look_.approverCaption, look_.deleteImage, act});
    approvers.attach(w_.memberRows);
    // The callback holds a pointer to this form, so the form must stay at the same address once
    // attached. Deleting one of several approvers leaves the add row's text alone.
    approvers.onDeleted = [this](int) {
        if (approvers.allEmpty()) w_.addApprover->setText(look_.noApprover);
    };
}

void AndroidProjectForm::chooseMoment(const TextViewPtr& field) {
    target_ = field;
    getDateAndTime();
}

void AndroidProjectForm::getDateAndTime() {
    // Does nothing until a field has been chosen and attach has built the dialog.
    if (target_ && dateTime_) dateTime_->open(target_);
}

void AndroidProjectForm::pickPersons() {
    // Set before the picker opens, because onPickerResult tells the three picks apart by this
    // value alone.
    pick = Pick::Persons;
    pick_.open(act_, true);
}

void AndroidProjectForm::pickCopyTo() {
    pick = Pick::CopyTo;
    pick_.open(act_, true);
}

void AndroidProjectForm::pickApprover() {
    pick = Pick::Approver;
    pick_.open(act_, false);
}

void AndroidProjectForm::onPickerResult(const CommandParam& param1, const Intent* param2) {
    auto result = pick_.take(param1, param2);
    if (!result.confirmed) return;
    // Members without an id leave no empty entry in a list or the chain.
    auto ids = common::split_strName_strChar(result.ids, ",");
    switch (pick) {
        case Pick::Approver:
            // An approver pick without a usable id changes nothing, whereas the list picks are
            // passed on even when empty.
            if (!ids.empty()) approverPicked(ids.front(), result.names);
            break;
        case Pick::Persons: listPicked(w_.persons, false, ids, result.names); break;
        case Pick::CopyTo: listPicked(w_.copyTo, true, ids, result.names); break;
    }
}

approval::PickTests AndroidProjectForm::pickTests() const {
    return {.isSelf = [this](const std::string& v) { return v == userId_; },
            .inChain = [this](const std::string& v) { return approvers.holds(v + ","); },
            .inCopyTo = [this](const std::string& v) { return approval::listHolds(tagText(w_.copyTo->getTag()), v); }};
}

void AndroidProjectForm::approverPicked(const std::string& id, const std::string& names) {
    std::string name = names;
    // One slot holds one person, so the commas of the picker's list are removed: "Li," becomes
    // "Li".
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    // A refusal shows its message and leaves the chain and the add row as they were.
    if (auto refusal = approval::firstRefusalByRule({id}, approval::chainRules(projectapply::kAndroidChainRules, pickTests()))) {
        common::toast(*refusal);
        return;
    }
    approvers.add(id + ",", name);
    w_.addApprover->setText("继续添加");
}

void AndroidProjectForm::listPicked(const TextViewPtr& list, bool copyTo, const std::vector<std::string>& ids,
                                    const std::string& names) {
    const auto& texts = copyTo ? projectapply::kAndroidCopyToRules : projectapply::kAndroidPersonsRules;
    // A single refusal rejects the whole pick, and the earlier names and ids stay. A pick that
    // passes replaces the list instead of adding to it.
    if (auto refusal = approval::firstRefusalByMember(ids, approval::copyToRules(texts, pickTests()))) {
        common::toast(*refusal);
        return;
    }
    // Text and tag are set together, so the names shown and the ids posted come from the same
    // pick.
    list->setText(approval::blanksForCommas(names));
    list->setTag(vm::Json(common::joinIdList(ids)));
}

void AndroidProjectForm::fill(const JSONObject& r) {
    w_.name->setText(common::textOrEmpty(r, "eventName"));
    for (auto [key, field] : {std::pair{"eventStart", w_.start}, std::pair{"eventEnd", w_.end}}) {
        std::string t = r.getString(key);
        // Both the text "null" and an empty value count as not set. Text and tag are then both
        // emptied, so firstProblem, which reads the text, agrees with fields, which reads the tag.
        bool none = t == "null" || t.empty();
        field->setText(none ? std::string() : approval::momentText(r.getLong(key)));
        field->setTag(none ? vm::Json("") : vm::Json(r.getLong(key)));
    }
    w_.address->setText(common::textOrEmpty(r, "address"));
    // The sign becomes part of the widget's text, so a budget of 500 reads "￥500". fields takes
    // the budget as an argument and does not read this widget.
    w_.budget->setText("￥" + common::textOrEmpty(r, "budget"));
    bool persons = r.getString("mainUserName") != "null";
    w_.persons->setText(persons ? approval::blanksForCommas(r.getString("mainUserName")) : std::string());
    // When "mainUserName" is null, the ids in "mainUser" are dropped as well, which leaves text
    // and tag both empty.
    w_.persons->setTag(vm::Json(persons ? common::postedIdList(common::textOrEmpty(r, "mainUser"), common::LastComma::Added) : ""));
    bool copyTo = r.getString("CCName") != "null";
    w_.copyTo->setText(copyTo ? approval::blanksForCommas(r.getString("CCName")) : std::string());
    w_.copyTo->setTag(vm::Json(common::postedIdList(common::textOrEmpty(r, "CC"), common::LastComma::Added)));
    w_.description->setText(common::textOrEmpty(r, "remarks"));

    approvers.load(common::textOrEmpty(r, "approverID"), common::textOrEmpty(r, "approverName"));
    std::string names = r.getString("approverName");
    w_.addApprover->setText(names != "null" && !names.empty() ? "继续添加" : look_.noApprover);
}

std::optional<std::string> AndroidProjectForm::firstProblem(bool checkMoments, bool checkPersons) const {
    if (w_.name->getText().empty()) return "项目名称不能为空！";
    // A screen whose moments are set from the start can skip this check, as the new application
    // form does.
    if (checkMoments && (w_.start->getText().empty() || w_.end->getText().empty())) return "开始和结束时间不能为空！";
    if (checkPersons && w_.persons->getText().empty()) return "负责人不能为空！";
    if (approvers.allEmpty()) return "审批人不能为空！";
    return std::nullopt;
}

std::vector<common::PostField> AndroidProjectForm::fields(const std::string& budget, FieldOrder order) const {
    std::vector<common::PostField> out = {{"eventName", w_.name->getText()}};
    for (auto [key, field] : {std::pair{"eventStart", w_.start}, std::pair{"eventEnd", w_.end}}) {
        std::string seconds = tagText(field->getTag());
        // With momentsOptional a blank moment loses its key altogether; without it the key is
        // posted with an empty value.
        if (order.momentsOptional && seconds.empty()) continue;
        out.push_back({key, seconds});
    }
    out.push_back({"address", w_.address->getText()});
    out.push_back({"budget", budget});
    // Built once and added at one of two places, depending on the order asked for: before
    // "mainUser", or after "CC".
    common::PostField remarks{"remarks", w_.description->getText()};
    if (!order.remarksLast) out.push_back(remarks);
    out.push_back({"mainUser", tagText(w_.persons->getTag())});
    out.push_back({"approverID", approvers.joined()});
    out.push_back({"CC", tagText(w_.copyTo->getTag())});
    if (order.remarksLast) out.push_back(remarks);
    return out;
}

}  // namespace plugin_10039
