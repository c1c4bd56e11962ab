#pragma once

#include "host/ios/FunctionListController.h"

namespace plugin_10008 {

// The general application list of one list tab (the opening column's "category"): a row per
// application with its title, priority, state, body, proposer and time; the add button opens
// a new application and a row tap the application's detail.
class CompanyProgressOfApproveListView : public vm::ios::FunctionListController {
public:
    void init() override;
    void viewDidLoad() override;
    double commonListHeightForRow(int) override { return 140; }
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& rowView, int rowIndex) override;
    void commonListItemSelected(long long itemId) override;

    void onAddNewApprove();
};

}  // namespace plugin_10008
