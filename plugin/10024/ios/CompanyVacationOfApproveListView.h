#pragma once

#include <memory>
#include <string>

#include "common/approval/TabHeader.h"
#include "host/ios/FunctionListController.h"

namespace plugin_10024 {

// The leave request lists: the requests sent, received and archived, each tab with its count,
// the add button of a new request and a row tap opening the request's detail.
class CompanyVacationOfApproveListView : public vm::ios::FunctionListController {
public:
    void init() override;
    void viewDidLoad() override;
    void doCategoryData() override;
    double commonListHeightForRow(int) override { return 100; }
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& rowView, int rowIndex) override;
    void commonListItemSelected(long long itemId) override;

    void onMineSendClick();
    void onMyReceiveClick();
    void onPigeonholeClick();
    void onAddNewApprove();
    void newDataAdded();

    // The selected tab as text, which chooses the row layout.
    std::string checkPcatid = "0";

private:
    void chooseTab(int tab);
    std::shared_ptr<vm::common::approval::TabHeader> header_;
};

}  // namespace plugin_10024
