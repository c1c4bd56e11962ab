// Compiled into the new request form and, borrowed, into the detail's draft form: its own
// header is included by its path beside this file.
#include "TripForm.h"

#include <algorithm>

#include "common/DateFormat.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/PickRules.h"
#include "host/android/Delegates.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10033 {

namespace {
// A white section after a gap of the grey page.
LinearLayoutPtr section(Activity* act, LinearLayout& page) {
    // The gap gets no colour of its own, so the page behind it shows through.
    auto gap = VMPlugin::createLinearLayout();
    // In Android layout parameters -1 means match parent and -2 wrap content; the width comes
    // first, then the height.
    page.addView(gap, VMPlugin::createLinearLP(-1, common::getDpValue(act, 10)));
    auto s = VMPlugin::createLinearLayout();
    // 1 is vertical in Android's LinearLayout and 0 horizontal. A section has to stack its rows,
    // while a row sets 0 to put caption and value side by side.
    s->setOrientation(1);
    s->setBackgroundColor(0xFFFFFFFFu);
    page.addView(s, VMPlugin::createLinearLP(-1, -2));
    return s;
}

// A row of a section, after a thin line when it is not the section's first (the approver add
// row stands under member rows that end in their own lines).
LinearLayoutPtr row(Activity* act, LinearLayout& into, bool line = true) {
    if (line && !into.children().empty()) {
        // Inside this block the name means the divider view and hides the bool parameter. Its
        // height is 1 raw pixel, not scaled by getDpValue like the other sizes.
        auto line = VMPlugin::createLinearLayout();
        line->setBackgroundColor(0xFFDDDDDDu);
        into.addView(line, VMPlugin::createLinearLP(-1, 1));
    }
    auto r = VMPlugin::createLinearLayout();
    r->setOrientation(0);
    r->setGravity(gravity::CENTER_VERTICAL);
    int pad = common::getDpValue(act, 10);
    r->setPadding(pad, 0, pad, 0);
    into.addView(r, VMPlugin::createLinearLP(-1, common::getDpValue(act, 45)));
    return r;
}

// A width of 0 with weight 1 makes the view take whatever width the caption leaves in its row.
LayoutParamsPtr weighted() {
    auto lp = VMPlugin::createLinearLP(0, -2);
    VMPlugin::setValue(lp, "weight", 1);
    return lp;
}

// The caption wraps its own text, so a longer caption narrows the weighted value beside it. Blanks
// at the end of a caption text therefore act as spacing.
TextViewPtr caption(LinearLayout& r, const std::string& text) {
    auto t = VMPlugin::createTextView();
    t->setText(text);
    t->setTextSize(16);
    t->setTextColor(0xFF666666u);
    r.addView(t, VMPlugin::createLinearLP(-2, -2));
    return t;
}

// A value that opens a chooser, with the chevron at its end.
TextViewPtr value(LinearLayout& r, const std::string& text = "", const std::string& hint = "") {
    auto t = VMPlugin::createTextView();
    t->setText(text);
    t->setHint(hint);
    t->setTextSize(16);
    // The drawables are given as left, top, right and bottom.
    t->setCompoundDrawables(nullptr, nullptr, VMPlugin::pluginImage("rightImg.png"), nullptr);
    r.addView(t, weighted());
    return t;
}

EditTextPtr input(LinearLayout& r, const std::string& hint) {
    auto e = VMPlugin::createEditText();
    e->setTextSize(16);
    e->setHint(hint);
    r.addView(e, weighted());
    return e;
}

// A time row's tag holds a moment: its seconds, as a number or as digits.
bool holdsMoment(const vm::Json& tag) {
    return tag.is_number() || (tag.is_string() && !tag.get<std::string>().empty());
}

// The callback moves into the listener that the view receives, so what it captures by pointer must
// live as long as the view can be tapped.
void onClick(View& view, std::function<void()> f) { view.setOnClickListener(delegateUtil::createOnClick({std::move(f)})); }

// Works byte by byte, which suits UTF-8 names because an ASCII comma never occurs inside a longer
// character. A comma at the end is replaced too: "A,B," with " " gives "A B ".
std::string replaced(std::string text, char from, const std::string& to) {
    std::string out;
    for (char c : text) {
        if (c == from) out += to;
        else out += c;
    }
    return out;
}

// Erases yuan.size() bytes at each hit, the full length of the multi-byte sign, so no partial
// character stays behind. Text without the sign comes back unchanged.
std::string withoutYuan(const std::string& text) {
    const std::string yuan = "￥";
    std::string out = text;
    for (auto at = out.find(yuan); at != std::string::npos; at = out.find(yuan)) out.erase(at, yuan.size());
    return out;
}
}  // namespace

// Clears the picking state before any row is made, so building again starts without a target or
// approvers from the earlier build. The texts are copied first because the rows below read texts_.
void TripForm::build(Activity* act, LinearLayout& into, const TripFormTexts& texts, long long builtAt) {
    texts_ = texts;
    beginORend = 0;
    oneOrTwo = 2;
    pickingCopyTo = false;
    // Drops the time row of an earlier build, so that getDateAndTime can't open the dialog on a
    // widget that is no longer part of the form.
    target_ = nullptr;
    userId_ = VMPlugin::createDBUtil()->getLoginInfo().getString("userid");
    dateTime_ = std::make_unique<common::DateTimeDialog>(common::DateTimeDialog::Seeding::Field, builtAt);
    std::string required = texts_.hints ? "必填" : "";

    auto people = section(act, into);
    auto travellersRow = row(act, *people);
    caption(*travellersRow, texts_.travellersCaption);
    travellers = value(*travellersRow, "", required);
    // "0" stands in the tag until a pick replaces it, and addFields posts the tag as it is. The
    // emptiness check reads the text instead, so "0" doesn't count as a chosen traveller.
    travellers->setTag(vm::Json("0"));
    // The mode is set before the picker opens, because its answer arrives later in memberPicked
    // and is sorted by these two fields alone.
    onClick(*travellers, [this, act] {
        oneOrTwo = 1;
        pickingCopyTo = false;
        common::openMemberPicker(act, true);
    });

    auto reasonSection = section(act, into);
    auto reasonRow = row(act, *reasonSection);
    // The reason row holds the focus, so that no field has the keyboard before it is tapped.
    reasonRow->setFocusable(true);
    reasonRow->setFocusableInTouchMode(true);
    caption(*reasonRow, "出差事由：");
    reason = input(*reasonRow, required);

    auto places = section(act, into);
    auto startingRow = row(act, *places);
    caption(*startingRow, "出发地点：");
    starting = input(*startingRow, required);
    auto destinationRow = row(act, *places);
    caption(*destinationRow, "到达地点：");
    destination = input(*destinationRow, required);

    auto times = section(act, into);
    auto daysRow = row(act, *times);
    caption(*daysRow, "出差时长：");
    days = input(*daysRow, required);
    // Lets one loop build both time rows: caption refers to texts_, field to the member to fill,
    // and target is the number that beginORend receives on a tap.
    struct MomentRow {
        const std::string& caption;
        TextViewPtr* field;
        int target;
    } moments[] = {{texts_.startCaption, &startTime, 1}, {texts_.backCaption, &backTime, 2}};
    for (auto& m : moments) {
        auto r = row(act, *times);
        caption(*r, m.caption);
        *m.field = value(*r, common::formatTime(builtAt, "yyyy-MM-dd HH:mm"));
        (*m.field)->setTag(vm::Json(builtAt));
        // Captured by value below; a reference to m would dangle after build.
        int target = m.target;
        onClick(**m.field, [this, target] {
            beginORend = target;
            target_ = target == 1 ? startTime : backTime;
            getDateAndTime();
        });
    }

    auto money = section(act, into);
    auto pricesRow = row(act, *money);
    caption(*pricesRow, "借款金额：");
    prices = input(*pricesRow, "");
    prices->setInputType(inputType::NUMBER);

    auto work = section(act, into);
    auto workRow = row(act, *work);
    caption(*workRow, "工作交接：");
    workConnect = input(*workRow, "");

    auto chain = section(act, into);
    auto members = VMPlugin::createLinearLayout();
    members->setOrientation(1);
    chain->addView(members, VMPlugin::createLinearLP(-1, -2));
    // A fresh object removes the slots of an earlier build. It has to come before setLook, attach
    // and onDeleted, since assigning it later would discard what they set.
    approvers = approval::AndroidApproverRows{};
    approvers.setLook({texts_.memberCaption, VMPlugin::pluginImage("img_delete.png"), act});
    approvers.attach(members);
    // Runs after a deletion and changes the add row's text only if no approver remains; with one
    // of two deleted it still says "继续添加".
    approvers.onDeleted = [this](int) {
        if (approvers.allEmpty()) addApprover->setText("审批人");
    };
    auto addRow = row(act, *chain, false);
    addApprover = value(*addRow, texts_.addApproverFirst);
    // Mode 2 sends the answer to approverPicked whatever pickingCopyTo still holds from an earlier
    // tap, because memberPicked tests oneOrTwo first.
    onClick(*addRow, [this, act] {
        oneOrTwo = 2;
        common::openMemberPicker(act, false);
    });
    auto copyToRow = row(act, *chain);
    caption(*copyToRow, texts_.copyToCaption);
    copyTo = value(*copyToRow);
    copyTo->setTag(vm::Json(""));
    onClick(*copyTo, [this, act] {
        oneOrTwo = 1;
        pickingCopyTo = true;
        common::openMemberPicker(act, true);
    });
}

// Does nothing before build or before the first tap on a time row.
void TripForm::getDateAndTime() {
    if (target_ && dateTime_) dateTime_->open(target_);
}

// An unconfirmed result changes nothing. A traveller pick is written without any refusal rule,
// with the commas of the names shown as blanks and the ids kept in the tag exactly as received.
void TripForm::memberPicked(const common::PickerResult& result) {
    if (!result.confirmed) return;
    if (oneOrTwo == 2) approverPicked(result);
    else if (pickingCopyTo) copyToPicked(result);
    else {
        travellers->setText(replaced(result.names, ',', " "));
        travellers->setTag(vm::Json(result.ids));
    }
}

// Works with two forms of the id: as received, for the self rule and the slots, and bare, for the
// lookups in the copy-to and traveller lists. From "7," the bare form is "7".
void TripForm::approverPicked(const common::PickerResult& result) {
    std::string id = result.ids;
    std::string name = result.names;
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    // Has to precede the next line, since back() on an empty string is undefined.
    if (id.empty()) return;
    std::string bare = id.substr(0, id.size() - (id.back() == ',' ? 1 : 0));
    std::string copyToIds = jsonText(copyTo->getTag());
    std::string travellerIds = jsonText(travellers->getTag());
    // The rules capture the locals above by reference and are used up within this call.
    std::vector<approval::PickRule> rules = {
        {[this](const std::string& v) { return v == userId_ + ","; }, "审批人不能为本人！"},
        {[this](const std::string& v) { return approvers.holds(v); }, "该审批人已存在！"},
        {[&](const std::string&) { return approval::listHolds(copyToIds, bare); }, "该用户已是抄送人！"},
    };
    if (texts_.refuseTravellerAsApprover)
        rules.push_back({[&](const std::string&) { return approval::listHolds(travellerIds, bare); }, "该用户已是出差人！"});
    // The list has a single entry, the id as received, so the self rule compares it with userId_
    // followed by a comma.
    if (auto refusal = approval::firstRefusalByRule({id}, rules)) {
        common::toast(*refusal);
        return;
    }
    // The id goes in as received, not bare, because copyToPicked asks holds for an id with a comma
    // after it.
    approvers.add(id, name);
    addApprover->setText("继续添加");
}

// Here the entries are compared bare with userId_, and get a comma only for the lookup among the
// approvers: entry "7" is looked up as "7,".
void TripForm::copyToPicked(const common::PickerResult& result) {
    std::vector<approval::PickRule> rules = {
        {[this](const std::string& v) { return v == userId_; }, "抄送人不能为本人！"},
        {[this](const std::string& v) { return approvers.holds(v + ","); }, texts_.approverAsCopyTo},
    };
    // Any refusal returns before the widgets are touched, so a pick is taken over as a whole or
    // not at all.
    if (auto refusal = approval::firstRefusalByMember(approval::androidListEntries(result.ids), rules)) {
        common::toast(*refusal);
        return;
    }
    copyTo->setText(replaced(result.names, ',', " "));
    copyTo->setTag(vm::Json(result.ids));
}

// Returns the first failing check only, so the user meets several gaps one at a time, from the
// travellers down to the approvers. The loan amount, work handover and copy-to list are not
// checked and may stay empty.
const char* TripForm::firstFailedCheck() const {
    if (!travellers) return nullptr;
    if (travellers->getText().empty()) return "出差人员不能为空！";
    if (reason->getText().empty()) return "出差事由不能为空！";
    if (starting->getText().empty() || destination->getText().empty()) return "出发地点和到达地点不能为空！";
    if (texts_.checkDays && days->getText().empty()) return "出差时长不能为空！";
    if (startTime->getText().empty() || backTime->getText().empty()) return "开始和结束时间不能为空！";
    if (approvers.joined().empty()) return "审批人不能为空！";
    return nullptr;
}

// Appends to the task without sending it. Typed values come from the texts, picked ones from the
// tags, and approverID from the slots. A form that was never built adds nothing.
void TripForm::addFields(APITask& task, bool draft) const {
    if (!travellers) return;
    task.addPostParam("starting", starting->getText());
    task.addPostParam("destination", destination->getText());
    // A draft omits a moment whose row holds none, while a submission adds both keys in any case.
    for (auto& [key, field] : {std::pair{"startTime", startTime}, std::pair{"backTime", backTime}})
        if (!draft || holdsMoment(field->getTag())) task.addPostParam(key, field->getTag());
    task.addPostParam("travelUser", travellers->getTag());
    task.addPostParam("reason", reason->getText());
    task.addPostParam("workConnect", workConnect->getText());
    task.addPostParam("prices", withoutYuan(prices->getText()));
    task.addPostParam("approverID", approvers.joined());
    task.addPostParam("CC", copyTo->getTag());
    // Only a draft carries "status", placed between "CC" and "days".
    if (draft) task.addPostParam("status", 0);
    task.addPostParam("days", days->getText());
}

}  // namespace plugin_10033
