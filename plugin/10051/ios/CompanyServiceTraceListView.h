#pragma once

#include <memory>
#include <string>

#include "common/approval/TabHeader.h"
#include "host/ios/FunctionListController.h"

namespace plugin_10051 {

// The service trace lists: the traces the user proposed, received and archived, each tab with
// its count, the add button of a new trace and a row tap opening the trace's detail.
class CompanyServiceTraceListView : public vm::ios::FunctionListController {
public:
    void init() override;
    void viewDidLoad() override;
    void doCategoryData() override;
    double commonListHeightForRow(int rowIndex) override;
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& itemView, int itemIndex) override;
    void commonListItemSelected(long long itemId) override;

    void onMineSendClick();
    void onMyReceiveClick();
    void onPigeonholeClick();
    void onAddNewSercieTrace();
    void newServiceAdded();

    // The row layout in use, "0", "1" or "2": the selected tab.
    std::string checkPcatid = "0";

private:
    void chooseTab(int tab);
    std::shared_ptr<vm::common::approval::TabHeader> header_;
};

}  // namespace plugin_10051
