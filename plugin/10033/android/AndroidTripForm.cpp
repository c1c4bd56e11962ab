/*
 * Builds a business trip form from rows of Android widgets and keeps its values in them: texts for
 * the user to read, tags for the ids and moments to post. A tap on a chooser first records in
 * oneOrTwo, pickingCopyTo or beginORend what is being chosen and then opens the picker or dialog;
 * onPickerResult later reads that state to tell where the answer belongs. Approver and copy-to
 * picks are held against refusal rules before anything is written. build has to run first;
 * firstFailedCheck and fields then read the widgets without changing them.
 */
#include "plugin/10033/android/AndroidTripForm.h"

#include <algorithm>

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/android/FormRows.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/PickRules.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10033 {

namespace {
// A white section after a gap of the grey page.
LinearLayoutPtr section(Activity* act, LinearLayout& page) {
    page.addView(common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, common::getDpValue(act, 10)));
    auto s = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    s->setBackgroundColor(0xFFFFFFFFu);
    page.addView(s);
    return s;
}

// A row of a section, after a thin line when it is not the section's first (the approver add
// row stands under member rows that end in their own lines).
LinearLayoutPtr row(Activity* act, LinearLayout& into, bool line = true) {
    if (line && !into.children().empty()) {
        auto l = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, 1);
        l->setBackgroundColor(0xFFDDDDDDu);
        into.addView(l);
    }
    auto r = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, common::getDpValue(act, 45));
    r->setGravity(gravity::CENTER_VERTICAL);
    int pad = common::getDpValue(act, 10);
    r->setPadding(pad, 0, pad, 0);
    into.addView(r);
    return r;
}

TextViewPtr value(LinearLayout& r, const std::string& text = "", const std::string& hint = "") {
    return common::addChooserValue(r, VMPlugin::pluginImage("rightImg.png"), text, hint);
}

// A time row's tag holds a moment: its seconds, as a number or as digits.
bool holdsMoment(const vm::Json& tag) {
    return tag.is_number() || (tag.is_string() && !tag.get<std::string>().empty());
}

// The search starts again after each erase until no sign is left, so "￥1￥2" becomes "12". The sign
// takes several bytes in UTF-8, hence a string and its size instead of a single char.
std::string withoutYuan(const std::string& text) {
    const std::string yuan = "￥";
    std::string out = text;
    for (auto at = out.find(yuan); at != std::string::npos; at = out.find(yuan)) out.erase(at, yuan.size());
    return out;
}

// remove shifts the kept characters forward and erase cuts off the leftover tail: "A,B," becomes
// "AB".
std::string withoutCommas(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}
}  // namespace

// The click handlers capture this and act, so the form must stay at its address, and both must
// live, as long as the widgets can be tapped.
void AndroidTripForm::build(Activity* act, LinearLayout& into, const AndroidTripFormTexts& texts, long long builtAt) {
    texts_ = texts;
    userId_ = VMPlugin::createDBUtil()->getLoginInfo().getString("userid");
    dateTime_ = std::make_unique<common::DateTimeDialog>(common::DateTimeDialog::Seeding::Field, builtAt);
    std::string required = texts_.hints ? "必填" : "";

    auto people = section(act, into);
    auto travellersRow = row(act, *people);
    common::addRowCaption(*travellersRow, texts_.travellersCaption);
    travellers = value(*travellersRow, "", required);
    // Until someone is picked the tag is "0", which a draft then posts as "travelUser". A
    // submission is stopped earlier, because firstFailedCheck looks at the empty text and not at
    // the tag.
    travellers->setTag(vm::Json("0"));
    common::onClick(*travellers, [this, act] {
        oneOrTwo = 1;
        pickingCopyTo = false;
        pick_.open(act, true);
    });

    auto reasonSection = section(act, into);
    auto reasonRow = row(act, *reasonSection);
    // The reason row holds the focus, so that no field has the keyboard before it is tapped.
    reasonRow->setFocusable(true);
    reasonRow->setFocusableInTouchMode(true);
    common::addRowCaption(*reasonRow, "出差事由：");
    reason = common::addRowInput(*reasonRow, required);

    auto places = section(act, into);
    auto startingRow = row(act, *places);
    common::addRowCaption(*startingRow, "出发地点：");
    starting = common::addRowInput(*startingRow, required);
    auto destinationRow = row(act, *places);
    common::addRowCaption(*destinationRow, "到达地点：");
    destination = common::addRowInput(*destinationRow, required);

    auto times = section(act, into);
    auto daysRow = row(act, *times);
    common::addRowCaption(*daysRow, "出差时长：");
    days = common::addRowInput(*daysRow, required);
    // The captions are references into texts_, which is why the texts are copied at the start of
    // build; field points at the member that receives the new row's widget.
    struct MomentRow {
        const std::string& caption;
        TextViewPtr* field;
        int target;
    } moments[] = {{texts_.startCaption, &startTime, 1}, {texts_.backCaption, &backTime, 2}};
    for (auto& m : moments) {
        auto r = row(act, *times);
        common::addRowCaption(*r, m.caption);
        *m.field = value(*r, common::formatTime(builtAt, "yyyy-MM-dd HH:mm"));
        (*m.field)->setTag(vm::Json(builtAt));
        // A copy of the number for the handler, since moments is gone once build returns.
        int target = m.target;
        common::onClick(**m.field, [this, target] {
            beginORend = target;
            target_ = target == 1 ? startTime : backTime;
            getDateAndTime();
        });
    }

    auto money = section(act, into);
    auto pricesRow = row(act, *money);
    common::addRowCaption(*pricesRow, "借款金额：");
    prices = common::addRowInput(*pricesRow, "");
    prices->setInputType(inputType::NUMBER);

    auto work = section(act, into);
    auto workRow = row(act, *work);
    common::addRowCaption(*workRow, "工作交接：");
    workConnect = common::addRowInput(*workRow, "");

    auto chain = section(act, into);
    // The member rows get a container of their own, added before the add row, so they stay above
    // that row however many there are.
    auto members = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    chain->addView(members);
    approvers.setLook({texts_.memberCaption, VMPlugin::pluginImage("img_delete.png"), act});
    approvers.attach(members);
    // Deleting one of several approvers leaves the add row's text alone; it changes back only when
    // the last slot is empty.
    approvers.onDeleted = [this](int) {
        if (approvers.allEmpty()) addApprover->setText("审批人");
    };
    auto addRow = row(act, *chain, false);
    addApprover = value(*addRow, texts_.addApproverFirst);
    // The whole row takes the tap here, while the other choosers listen on their value alone.
    common::onClick(*addRow, [this, act] {
        oneOrTwo = 2;
        pick_.open(act, false);
    });
    auto copyToRow = row(act, *chain);
    common::addRowCaption(*copyToRow, texts_.copyToCaption);
    copyTo = value(*copyToRow);
    copyTo->setTag(vm::Json(""));
    common::onClick(*copyTo, [this, act] {
        oneOrTwo = 1;
        pickingCopyTo = true;
        pick_.open(act, true);
    });
}

// target_ is null until a time row has been tapped, and then nothing opens.
void AndroidTripForm::getDateAndTime() {
    if (target_ && dateTime_) dateTime_->open(target_);
}

// An unconfirmed or empty answer leaves the form as it was. In the approver mode only the first id
// counts; otherwise the whole list replaces the former one, it is not added to it.
void AndroidTripForm::onPickerResult(const CommandParam& param1, const Intent* param2) {
    auto result = pick_.take(param1, param2);
    if (!result.confirmed) return;
    auto ids = common::split_strName_strChar(result.ids, ",");
    if (ids.empty()) return;
    if (oneOrTwo == 2) {
        approverPicked(ids.front(), result.names);
    } else if (pickingCopyTo) {
        copyToPicked(ids, result.names);
    } else {
        travellers->setText(approval::blanksForCommas(result.names));
        // The tag is joined again from the split ids, so it has the format of joinIdList and not
        // necessarily the picker's own.
        travellers->setTag(vm::Json(common::joinIdList(ids)));
    }
}

// Both id lists are read into locals first, because the rules below hold them by reference; the
// rules must not outlive this call.
void AndroidTripForm::approverPicked(const std::string& id, const std::string& names) {
    std::string copyToIds = jsonText(copyTo->getTag());
    std::string travellerIds = jsonText(travellers->getTag());
    auto rules = approval::chainRules(
        texts_.chainRules, {.isSelf = [this](const std::string& v) { return v == userId_; },
                            .inChain = [this](const std::string& v) { return approvers.holds(v + ","); },
                            .inCopyTo = [&](const std::string& v) { return approval::listHolds(copyToIds, v); }});
    // An empty text switches this rule off, so travellers may then be approvers.
    if (!texts_.travellerAsApprover.empty())
        rules.push_back({[&](const std::string& v) { return approval::listHolds(travellerIds, v); }, texts_.travellerAsApprover});
    if (auto refusal = approval::firstRefusalByRule({id}, rules)) {
        common::toast(*refusal);
        return;
    }
    // Slots keep the id with a trailing comma, "7" as "7,", and the holds lookups here and in
    // copyToPicked append the same comma. Storing the bare id would no longer match them.
    approvers.add(id + ",", withoutCommas(names));
    addApprover->setText("继续添加");
}

// One refused member rejects the whole pick: the toast is shown and the former copy-to text and
// tag stay. Travellers are not among the people checked here.
void AndroidTripForm::copyToPicked(const std::vector<std::string>& ids, const std::string& names) {
    auto rules = approval::copyToRules(texts_.copyToRules,
                                       {.isSelf = [this](const std::string& v) { return v == userId_; },
                                        .inChain = [this](const std::string& v) { return approvers.holds(v + ","); }});
    if (auto refusal = approval::firstRefusalByMember(ids, rules)) {
        common::toast(*refusal);
        return;
    }
    copyTo->setText(approval::blanksForCommas(names));
    copyTo->setTag(vm::Json(common::joinIdList(ids)));
}

// The order of the checks decides which toast comes first: with both the travellers and the reason
// empty, only the travellers are reported. Choosers are judged by their text, the approver chain
// by its joined ids. Before build there are no widgets to read and the result is null.
const char* AndroidTripForm::firstFailedCheck() const {
    if (!travellers) return nullptr;
    if (travellers->getText().empty()) return "出差人员不能为空！";
    if (reason->getText().empty()) return "出差事由不能为空！";
    if (starting->getText().empty() || destination->getText().empty()) return "出发地点和到达地点不能为空！";
    if (texts_.checkDays && days->getText().empty()) return "出差时长不能为空！";
    if (startTime->getText().empty() || backTime->getText().empty()) return "开始和结束时间不能为空！";
    if (approvers.joined().empty()) return "审批人不能为空！";
    return nullptr;
}

std::vector<common::PostField> AndroidTripForm::fields(bool draft) const {
    if (!travellers) return {};
    std::vector<common::PostField> out = {{"starting", starting->getText()}, {"destination", destination->getText()}};
    // A submission posts both moments whatever the tags hold; a draft leaves out a row whose tag
    // is neither a number nor a non-empty string.
    for (auto& [key, field] : {std::pair{"startTime", startTime}, std::pair{"backTime", backTime}})
        if (!draft || holdsMoment(field->getTag())) out.push_back({key, jsonText(field->getTag())});
    out.insert(out.end(), {{"travelUser", jsonText(travellers->getTag())},
                           {"reason", reason->getText()},
                           {"workConnect", workConnect->getText()},
                           {"prices", withoutYuan(prices->getText())},
                           {"approverID", approvers.joined()},
                           {"CC", jsonText(copyTo->getTag())}});
    // At most one of the two status branches runs, and neither does for a submission, which
    // therefore carries no "status". With draftStatusLast false a draft ends in CC, status, days;
    // with true in CC, days, status.
    if (draft && !texts_.draftStatusLast) out.push_back({"status", "0"});
    out.push_back({"days", days->getText()});
    if (draft && texts_.draftStatusLast) out.push_back({"status", "0"});
    return out;
}

}  // namespace plugin_10033
