#pragma once

#include <memory>
#include <string>

#include "host/ios/Button.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/Label.h"

namespace plugin_10004 {

class SignView;
class VMKWorkSignItem;

// The attendance list: the user's own sign-ins, the employees' sign-ins and the employee list
// under three tabs, the sign button and the sign-type chooser over it, and the sign view of
// the chosen type.
class CompanyAttendanceRecord : public vm::ios::FunctionListController {
public:
    void init() override;
    void viewDidLoad() override;
    void viewDidAppear() override;
    std::string functionItemListMoreParams() override;
    double commonListHeightForRow(int) override { return 65; }
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& rowView, int rowIndex) override;
    void commonListItemSelected(long long itemId) override;

    // The tabs.
    void onMyWorkClick();
    void onSfWorkClick();
    void onEmpWorkClick();
    // The sign button, the chooser's free area and its four choices.
    void onSignClicked();
    void onBackClicked();
    void onStartWorkClicked();
    void onGetOffWorkClicked();
    void onOtherWorkClicked();
    void onBusinessTripClicked();

    // "personal", "employee" or "employeelist".
    std::string userType = "personal";

private:
    void selectTab(int index);
    void openSignView(const std::shared_ptr<SignView>& view);
    void buildHeader();
    void buildChooser();

    double systemVersion_ = 8.0;
    double width_ = 320, height_ = 504, topY_ = 64;
    vm::ios::ImagePtr grayImage_, normalImage_;
    vm::ios::LabelPtr captions_[3];
    vm::ios::ViewPtr underlines_[3];
    std::shared_ptr<VMKWorkSignItem> signButton_;
    vm::ios::ViewPtr overlay_;
    std::shared_ptr<SignView> signView_;
};

}  // namespace plugin_10004
