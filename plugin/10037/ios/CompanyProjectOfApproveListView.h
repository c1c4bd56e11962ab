#pragma once

#include <memory>
#include <string>

#include "common/approval/TabHeader.h"
#include "host/ios/FunctionListController.h"
#include "ios/RowImages.h"

namespace plugin_10037 {

// The project application lists: the applications sent, received and archived, each tab with
// its count, the add button of a new application and a row tap opening its detail.
class CompanyProjectOfApproveListView : public vm::ios::FunctionListController {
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
    void newProjectApplyAdded();

    // The selected tab as text, which chooses the row layout.
    std::string checkPcatid = "0";
    // The "category" of the row filled last.
    vm::Json categoryType;

private:
    void chooseTab(int tab);
    std::shared_ptr<vm::common::approval::TabHeader> header_;
    RowImages images_;
};

}  // namespace plugin_10037
