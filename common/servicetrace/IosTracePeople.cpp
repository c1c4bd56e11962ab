/*
 * Keeps the person in charge and the co-handlers of a trace form from overlapping, and neither may
 * be the logged-in user. Picks change the entries first; rebuildApproverListView then carries them
 * into the row, cc, checkedId and the record. Since the co-handler check reads cc and checkedId,
 * that redraw has to follow each load, pick or removal of the person in charge.
 */
#include "common/servicetrace/IosTracePeople.h"

#include <algorithm>

#include "common/IdList.h"
#include "common/approval/PickRules.h"
#include "common/ios/MemberPickers.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"

namespace vm::common::servicetrace {

namespace {
std::string loginUserId() { return ios::stringForKey(ios::CompanyModel::sharedModel().getLoginInfo(), "userid"); }
}  // namespace

// Clearing first means a record without a person in charge also removes the one loaded before.
void IosTracePeople::loadManager(const Json& record) {
    managerIdTab.clear();
    managerNameTab.clear();
    // A draft stored without a person in charge holds an empty id (or null): it has none.
    Json id = ios::objectForKey(record, "mainUser");
    if (ios::isObjectNull(id) || ios::stringValue(id).empty()) return;
    managerIdTab.push_back(ios::stringValue(id));
    managerNameTab.push_back(ios::stringForKey(record, "mainUserName"));
}

std::optional<std::string> IosTracePeople::pickManager(const std::string& userId, const std::string& nickName) {
    std::string self = loginUserId();
    // The rule about the user comes first, so its text wins when both apply. The lambdas refer to
    // locals and are used only within this call.
    std::vector<approval::PickRule> rules{
        {[&](const std::string& id) { return id == self; }, texts_.managerIsSelf},
        {[this](const std::string& id) { return std::find(ccidArr.begin(), ccidArr.end(), id) != ccidArr.end(); },
         texts_.managerIsCoHandler}};
    if (auto refusal = approval::firstRefusalByRule({userId}, rules)) return refusal;
    // Assigning whole lists replaces an earlier person in charge, which keeps it at one entry.
    managerIdTab = {userId};
    managerNameTab = {nickName};
    return std::nullopt;
}

void IosTracePeople::removeManager() {
    managerIdTab.clear();
    managerNameTab.clear();
}

void IosTracePeople::rebuildApproverListView(Json& record) {
    rows_.approverIdTab = managerIdTab;
    rows_.approverNameTab = managerNameTab;
    // The row's index is ignored because there is at most one entry to delete.
    rows_.onDeleteApproverTapClicked = [this](int) {
        if (onDeleteApproverTapClicked) onDeleteApproverTapClicked();
    };
    rows_.rebuildApproverListView();
    cc = rows_.cc;
    std::string ids;
    for (auto& id : managerIdTab) ids += id;
    checkedId = managerIdTab.empty() ? std::string() : managerIdTab.back();
    // A record that is no object is left alone, so "mainUser" is not written there.
    if (record.is_object()) record["mainUser"] = ids;
}

std::optional<std::string> IosTracePeople::chooseCoHandlers(const Json& records, Json& record, ios::Label& names) {
    // Done before anything else because both the clearing and the accepting path write "CC" into
    // the record.
    if (!record.is_object()) record = Json::object();
    MemberSelection selection = memberSelection(records);
    // An empty choice skips the rules and clears the label, "CC" and ccidArr together, so a later
    // pick of the person in charge is not refused for a former co-handler.
    if (selection.ids.empty()) {
        record["CC"] = "";
        names.setText("");
        ccidArr.clear();
        return std::nullopt;
    }
    std::vector<std::string> picked;
    for (auto& r : records) picked.push_back(ios::stringForKey(r, "userid"));
    std::string self = loginUserId();
    std::vector<approval::PickRule> rules{{[&](const std::string& id) { return id == self; }, texts_.coHandlerIsSelf}};
    // Without a person in charge there is no id to compare, so the rule is added only when cc is
    // above 0.
    if (cc > 0) rules.push_back({[this](const std::string& id) { return id == checkedId; }, texts_.coHandlerIsManager});
    if (auto refusal = approval::firstRefusalByRule(picked, rules)) return refusal;
    // All three are written after the rules have passed, so a refusal leaves the earlier choice
    // whole.
    names.setText(selection.names);
    record["CC"] = selection.ids;
    ccidArr = picked;
    return std::nullopt;
}

}  // namespace vm::common::servicetrace
