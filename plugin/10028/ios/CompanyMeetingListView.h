#pragma once

#include <memory>
#include <string>

#include "common/approval/TabHeader.h"
#include "host/ios/FunctionListController.h"

namespace plugin_10028 {

// The meeting minutes lists: the minutes the user published (drafts among them), received and
// archived, each tab with its count, the add button of new minutes and a row tap opening the
// minutes' detail.
class CompanyMeetingListView : public vm::ios::FunctionListController {
public:
    void init() override;
    void viewDidLoad() override;
    void doCategoryData() override;
    double commonListHeightForRow(int) override { return 60; }
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& itemView, int itemIndex) override;
    void commonListItemSelected(long long itemId) override;

    void onMineSendClick();
    void onMineReceiveClick();
    void onPigeonholeClick();
    void onAddNewMeeting();
    void newMeetingAdded();

    // The selected tab as text, which chooses the row view.
    std::string checkPcatid = "0";

private:
    void chooseTab(int tab);
    std::shared_ptr<vm::common::approval::TabHeader> header_;
};

}  // namespace plugin_10028
