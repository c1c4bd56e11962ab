#pragma once

#include "host/ios/FunctionListController.h"
#include "host/ios/Label.h"

namespace frame_list {

// A list used only by the host tests: one label per row, found again by its tag.
class FrameList : public vm::ios::FunctionListController {
public:
    void init() override;
    void setTransmitId(const vm::Json& value) override;
    void viewDidLoad() override;
    void viewDidAppear() override;
    std::string functionItemListMoreParams() override;
    double commonListHeightForRow(int) override { return 50; }
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& rowView, int rowIndex) override;
    void commonListItemSelected(long long itemId) override;
    void doCategoryData() override;

    long long transmitId = 0;
    int moreParamsAsked = 0;
    int labelsBuilt = 0;
    int appearances = 0;

private:
    void showCounters();
    vm::ios::LabelPtr counts_, counters_;
};

}  // namespace frame_list
