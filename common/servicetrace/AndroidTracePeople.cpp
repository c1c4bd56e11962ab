/*
 * Keeps a trace form's person in charge and co-handlers, with the widgets themselves as the store:
 * slots in arr for the former, the field's tag for the latter. A pick method notes in oneOrTwo
 * what is being chosen and opens the picker, and onPickerResult routes the confirmed result by
 * that value. Each kind of pick is checked against the user and the other kind before anything is
 * stored. attach must run before the rest, as it supplies the activity, widgets and user id.
 */
#include "common/servicetrace/AndroidTracePeople.h"

#include "common/IdList.h"
#include "common/android/Dialogs.h"
#include "common/android/RecordText.h"
#include "common/approval/PickRules.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;

namespace vm::common::servicetrace {

namespace {
std::string replaced(std::string text, char from, const std::string& to) {
    std::string out;
    for (char c : text) {
        if (c == from) out += to;
        else out += c;
    }
    return out;
}
}  // namespace

void AndroidTracePeople::attach(Activity* act, Widgets widgets, AndroidPeopleTexts texts) {
    act_ = act;
    w_ = std::move(widgets);
    texts_ = std::move(texts);
    userId_ = VMPlugin::createDBUtil()->getLoginInfo().getString("userid");
    // Gives the field a tag from the start, because managerPicked and coHandlerIds read it even
    // when nothing was picked.
    w_.coHandlers->setTag(Json(""));
    arr.setLook({texts_.caption, w_.deleteImage, act});
    arr.attach(w_.memberRows);
    // The callback captures this, so the object has to stay at its address once attached.
    arr.onDeleted = [this](int) {
        if (arr.allEmpty()) showAddRow();
    };
}

void AndroidTracePeople::showAddRow() { w_.addRow->setVisibility(VISIBLE); }

void AndroidTracePeople::pickManager() {
    oneOrTwo = 2;
    pick_.open(act_, false);
}

void AndroidTracePeople::pickCoHandlers() {
    oneOrTwo = 1;
    pick_.open(act_, true);
}

void AndroidTracePeople::onPickerResult(const CommandParam& param1, const Intent* param2) {
    PickerResult result = pick_.take(param1, param2);
    if (!result.confirmed) return;
    if (oneOrTwo == 2) managerPicked(result.ids, result.names);
    else if (oneOrTwo == 1) coHandlersPicked(result.ids, result.names);
}

void AndroidTracePeople::managerPicked(const std::string& ids, const std::string& names) {
    if (ids.empty()) return;
    std::string coHandlers = jsonText(w_.coHandlers->getTag());
    // A picked id arrives with its comma, as in "12,", so both rules append one to the bare id
    // before comparing.
    std::vector<approval::PickRule> rules{
        {[this](const std::string& v) { return v == userId_ + ","; }, texts_.managerIsSelf},
        {[&coHandlers](const std::string& v) {
             for (auto& id : split_strName_strChar(coHandlers, ","))
                 if (v == id + ",") return true;
             return false;
         },
         texts_.managerIsCoHandler}};
    if (auto refusal = approval::firstRefusalByRule({ids}, rules)) {
        toast(*refusal);
        return;
    }
    // The name comes with a comma too: "A," is shown as "A".
    addManager(ids, replaced(names, ',', ""));
}

void AndroidTracePeople::addManager(const std::string& idWithComma, const std::string& name) {
    w_.addRow->setVisibility(GONE);
    arr.add(idWithComma, name);
}

void AndroidTracePeople::coHandlersPicked(const std::string& ids, const std::string& names) {
    std::vector<std::string> picked = split_strName_strChar(ids, ",");
    std::vector<approval::PickRule> rules{
        {[this](const std::string& v) { return v == userId_; }, texts_.coHandlerIsSelf},
        {[this](const std::string& v) { return arr.holds(v + ","); }, texts_.coHandlerIsManager}};
    if (auto refusal = approval::firstRefusalByMember(picked, rules)) {
        toast(*refusal);
        return;
    }
    w_.coHandlers->setText(replaced(names, ',', " "));
    w_.coHandlers->setTag(Json(ids));
}

void AndroidTracePeople::fill(const JSONObject& r) {
    // Clearing first keeps a repeated load from stacking a second row on the earlier one.
    arr.clear();
    // A draft stored without a person in charge holds an empty id (or null): it has none.
    std::string manager = textOrEmpty(r, "mainUser");
    if (r.getString("mainUserName") != "null" && !manager.empty()) addManager(manager + ",", r.getString("mainUserName"));
    else showAddRow();
    if (r.getString("CCName") != "null") {
        w_.coHandlers->setText(replaced(r.getString("CCName"), ',', " "));
        w_.coHandlers->setTag(Json(textOrEmpty(r, "CC")));
    }
}

std::string AndroidTracePeople::mainUser() const {
    // Deleted rows leave empty slots, which are skipped; that also keeps size() - 1 from wrapping.
    // "15," returns "15".
    for (auto& [slot, id] : arr.arr)
        if (!id.empty()) return id.substr(0, id.size() - 1);
    return {};
}

std::string AndroidTracePeople::coHandlerIds() const { return jsonText(w_.coHandlers->getTag()); }

}  // namespace vm::common::servicetrace
