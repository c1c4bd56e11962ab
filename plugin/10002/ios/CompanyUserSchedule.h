#pragma once

#include "host/ios/FunctionListController.h"
#include "host/ios/Label.h"

namespace plugin_10002 {

// The day schedule: the signed-in user's items of one day, a header that steps a day back or
// forward, and the editor opened for a row or for a new item on the day shown.
class CompanyUserSchedule : public vm::ios::FunctionListController {
public:
    void init() override;
    void viewDidLoad() override;
    std::string functionItemListMoreParams() override;
    double commonListHeightForRow(int rowIndex) override;
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& rowView, int rowIndex) override;
    void commonListItemSelected(long long itemId) override;

    void onPrevDayClick();
    void onNextDayClick();
    void onAddClick();

    // The shown moment: it names the day shown and is the default start of a new item.
    long long currentTime = 0;

private:
    void showDay();
    void buildRow(vm::ios::View& rowView);

    vm::ios::LabelPtr dayLabel_;
    vm::ios::ImagePtr comingImage_, pastImage_, remindImage_;
    vm::ios::ImagePtr priorityImages_[3];
};

}  // namespace plugin_10002
