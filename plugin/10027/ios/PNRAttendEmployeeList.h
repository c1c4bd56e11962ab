#pragma once

#include <optional>
#include <string>

#include "host/ios/FunctionListController.h"

namespace plugin_10027 {

// One employee's attendance records, opened from the attendance list's employee list with
// the employee's user id; a row opens that record's detail.
class PNRAttendEmployeeList : public vm::ios::FunctionListController {
public:
    void init() override;
    void setParams(const vm::Json& column) override;
    void viewDidAppear() override { reloadData(true); }
    std::string functionItemListMoreParams() override { return moreParams.value_or(""); }
    double commonListHeightForRow(int) override { return 65; }
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& rowView, int rowIndex) override;
    void commonListItemSelected(long long itemId) override;

    // "&userid=<id>&type=<type>", made once from the opening column record.
    std::optional<std::string> moreParams;

private:
    vm::ios::ImagePtr grayImage_, normalImage_;
};

}  // namespace plugin_10027
