#pragma once

#include <memory>

#include "common/approval/TabHeader.h"
#include "host/ios/FunctionListController.h"

namespace plugin_10031 {

// The business trip request lists: the requests sent, received and archived, each tab with
// its count, the add button of a new request and a row tap opening the request's detail.
class CompanyOnBusinessOfApproveListView : public vm::ios::FunctionListController {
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
    void newApplyAdded();

private:
    std::shared_ptr<vm::common::approval::TabHeader> header_;
};

}  // namespace plugin_10031
