/*
 * Builds the rows of a project form and reads the widgets back when it is posted. What a widget
 * shows and what it stands for are kept apart: the start, end and person rows carry the value to
 * post in their tag. A tap first notes what it is for, in target_ or pickUnderWay, and then opens
 * a dialog or picker; the answer is routed by that note. addProjectFields() checks nothing itself,
 * so refusal() has to be asked before it.
 */
#include "common/projects/AndroidProjectForm.h"

#include <algorithm>

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

namespace vm::common::projects {

using namespace vm::android;

namespace {
EditTextPtr field(LinearLayout& into) {
    auto e = VMPlugin::createEditText();
    e->setTextSize(16);
    into.addView(e, weighted());
    return e;
}

TextViewPtr value(LinearLayout& into) {
    auto t = sizedText(16);
    into.addView(t, weighted());
    return t;
}

void picture(Activity* act, LinearLayout& into, const DrawablePtr& image) {
    auto p = VMPlugin::createImageView();
    p->setImageDrawable(image);
    int side = getDpValue(act, 20);
    into.addView(p, VMPlugin::createLinearLP(side, side));
}

void onClick(View& view, std::function<void()> f) { view.setOnClickListener(delegateUtil::createOnClick({std::move(f)})); }
}  // namespace

// Adds the row and a one-pixel line under it to the page and returns the row, still open at its
// right end, so that build() can append the value and then a picture. An empty caption adds no
// label, which leaves the member strip the full width.
LinearLayoutPtr AndroidProjectForm::row(LinearLayout& into, const std::string& caption) {
    auto r = linearLayout(LinearLayout::HORIZONTAL);
    r->setGravity(gravity::CENTER_VERTICAL);
    int pad = getDpValue(act_, 10);
    r->setPadding(pad, pad, pad, pad);
    r->setBackgroundColor(0xFFFFFFFFu);
    into.addView(r, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto line = linearLayout(LinearLayout::HORIZONTAL);
    line->setBackgroundColor(0xFFDDDDDDu);
    into.addView(line, VMPlugin::createLinearLP(MATCH_PARENT, 1));
    if (!caption.empty()) {
        auto c = sizedText(16);
        c->setText(caption);
        c->setTextColor(0xFF888888u);
        r->addView(c, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    }
    return r;
}

void AndroidProjectForm::build(Activity* act, LinearLayout& into, const AndroidProjectFormLook& look) {
    act_ = act;
    membersRow_ = look.membersRow;
    dateTime_ = std::make_unique<DateTimeDialog>(DateTimeDialog::Seeding::Field, now());

    auto nameRow = row(into, "项目名称：  ");
    name = field(*nameRow);
    picture(act, *nameRow, look.nameEnd);

    // Each entry points at the member to fill, so one loop body makes both start and end.
    struct MomentRow {
        const char* caption;
        TextViewPtr* label;
    } moments[] = {{"开始时间  ", &start}, {"结束时间  ", &end}};
    for (auto& m : moments) {
        auto r = row(into, m.caption);
        *m.label = value(*r);
        picture(act, *r, look.chevron);
        // The listener takes the plain pointer: m is local to build(), and an owning pointer held
        // by the label's own listener would keep the label alive.
        TextView* label = m.label->get();
        onClick(*label, [this, label] {
            if (ready && !ready()) return;
            target_ = label == start.get() ? start : end;
            getDateAndTime();
        });
    }

    auto addressRow = row(into, "项目地址：  ");
    address = field(*addressRow);
    if (look.addressChevron) picture(act, *addressRow, look.chevron);

    auto budgetRow = row(into, "项目预算：  ");
    budget = field(*budgetRow);
    budget->setInputType(inputType::PHONE);

    auto personRow = row(into, "负责人    ");
    mainUser = value(*personRow);
    mainUser->setTag(Json(""));
    picture(act, *personRow, look.chevron);
    onClick(*mainUser, [this] {
        if (ready && !ready()) return;
        // Set before the picker opens, because both pickers answer through onPickerResult().
        pickUnderWay = 2;
        pick_.open(act_, false);
    });

    if (look.membersRow) {
        auto membersRow = row(into, "");
        membersRow->addView(members.build(act, AndroidMemberStripLook{false, look.addMember, "添加干系人"},
                                          [this] {
                                              pickUnderWay = 1;
                                              pick_.open(act_, true);
                                          }),
                            VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    }

    auto remarksRow = row(into, "项目描述：  ");
    remarks = field(*remarksRow);
    remarks->setLines(3);
}

void AndroidProjectForm::showMoment(TextView& row, const Json& seconds) {
    // Null and an empty string both mean no moment; a numeric 0 does not and is formatted like any
    // other time.
    bool none = seconds.is_null() || (seconds.is_string() && seconds.get<std::string>().empty());
    row.setText(none ? std::string() : formatTime(jsonInteger(seconds), "yyyy-MM-dd HH:mm"));
    row.setTag(none ? Json() : seconds);
}

std::string AndroidProjectForm::posted(const Json& kept) { return kept.is_null() ? std::string() : jsonText(kept); }

const char* AndroidProjectForm::refusal() const {
    if (name->getText().empty()) return "项目名称不能为空！";
    // Tested by the shown name, while addProjectFields() posts the id from the tag.
    if (mainUser->getText().empty()) return "负责人不能为空！";
    return nullptr;
}

void AndroidProjectForm::addProjectFields(APITask& task) const {
    task.addPostParam("eventName", name->getText());
    // The tag is posted, not the shown text, which stops at minutes: a moment 42 seconds past the
    // minute would lose them.
    task.addPostParam("eventStart", posted(start->getTag()));
    task.addPostParam("eventEnd", posted(end->getTag()));
    task.addPostParam("address", address->getText());
    task.addPostParam("budget", budget->getText());
    task.addPostParam("mainUser", posted(mainUser->getTag()));
    // A form without the members row leaves the parameter out altogether.
    if (membersRow_) task.addPostParam("member", postedIdList(posted(memberIds)));
    task.addPostParam("remarks", remarks->getText());
}

void AndroidProjectForm::getDateAndTime() {
    if (target_ && dateTime_) dateTime_->open(target_);
}

void AndroidProjectForm::onPickerResult(const CommandParam& param1, const Intent* param2) {
    PickerResult result = pick_.take(param1, param2);
    if (!result.confirmed || !param2) return;
    std::string userlist = param2->getStringExtra("userlist");
    if (pickUnderWay == 2 && mainUser) {
        std::string names = result.names;
        // Names arrive joined by commas, so "A,B" is shown as "A B".
        std::replace(names.begin(), names.end(), ',', ' ');
        // Every underscore goes: "17_" becomes "17". Two ids would run together, so this suits
        // only the single-choice pick.
        userlist.erase(std::remove(userlist.begin(), userlist.end(), '_'), userlist.end());
        mainUser->setText(names);
        mainUser->setTag(Json(userlist));
    } else if (pickUnderWay == 1) {
        memberIds = result.ids;
        members.setMembers(androidPickedMembers(userlist, result.names));
    }
}

}  // namespace vm::common::projects
