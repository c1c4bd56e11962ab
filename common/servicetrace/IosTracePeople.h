#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/approval/ApproverRows.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace vm::common::servicetrace {

// The refusals of an iOS trace form's picks (notice alerts titled "提示"). The new form's:
//     {"不可向自己发送！", "已经是协办人请更改！", "不可发送给自己", "已经是负责人请更改"}
struct IosPeopleTexts {
    std::string managerIsSelf;        // the person in charge picked is the user
    std::string managerIsCoHandler;   // ... is one of the co-handlers chosen on this screen
    std::string coHandlerIsSelf;      // a co-handler chosen is the user
    std::string coHandlerIsManager;   // ... is the person in charge
};

// The person in charge and the co-handlers of an iOS trace form (the new form and the draft
// form of the detail). The person in charge is one entry or none (managerIdTab and
// managerNameTab, cc their number, checkedId its id): while there is one, its member row
// (the caption, the display name and the delete icon) stands in the add row's place. The
// co-handlers are "CC" of the form's record, an id list, and the names label; ccidArr holds
// the ids of the last co-handler choice accepted on the screen, which alone the person-in-
// charge pick tests.
class IosTracePeople {
public:
    explicit IosTracePeople(IosPeopleTexts texts) : texts_(std::move(texts)) {}

    std::vector<std::string> managerIdTab;
    std::vector<std::string> managerNameTab;
    int cc = 0;
    std::string checkedId;
    std::vector<std::string> ccidArr;

    // How and where the member row is drawn (its caption "负责人", the plugin's "delete.png").
    void setLook(approval::ApproverRowLook look) { rows_.setLook(std::move(look)); }
    void place(ios::View* container, double top) { rows_.place(container, top); }
    // The record's person in charge: "mainUser" and "mainUserName" as one entry, none when
    // "mainUser" is missing, null or empty.
    void loadManager(const Json& record);

    // A single-choice pick: refused when it is the user or one of ccidArr (the refusal is
    // returned and nothing changes); otherwise the member becomes the person in charge.
    std::optional<std::string> pickManager(const std::string& userId, const std::string& nickName);
    // The delete icon: no person in charge.
    void removeManager();
    // Draws the member row again; cc, checkedId and the record's "mainUser" (the ids joined
    // without separator, empty for none) follow the entries.
    void rebuildApproverListView(Json& record);

    // A multiple choice of co-handlers (records with "userid" and "nickname"; null or none for
    // nobody ticked, which clears them). Refused when any is the user, then when any is the
    // person in charge: the refusal is returned and the co-handlers stay. Otherwise the names,
    // each followed by ",", go into the label, the ids into "CC" and ccidArr.
    std::optional<std::string> chooseCoHandlers(const Json& records, Json& record, ios::Label& names);

    // The tap on the member row's delete icon.
    std::function<void()> onDeleteApproverTapClicked;

private:
    IosPeopleTexts texts_;
    approval::ApproverRows rows_;
};

}  // namespace vm::common::servicetrace
