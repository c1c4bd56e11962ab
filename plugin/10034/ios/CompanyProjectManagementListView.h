#pragma once

#include <string>

#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"

namespace plugin_10034 {

// The project list: the open projects under "我的项目" and the archived ones under "归档", the
// add button of a new project and a row tap opening the project's hub.
class CompanyProjectManagementListView : public vm::ios::FunctionListController {
public:
    void init() override;
    void viewDidLoad() override;
    double commonListHeightForRow(int rowIndex) override;
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& rowView, int rowIndex) override;
    void commonListItemSelected(long long itemId) override;

    void newProjectAdded();
    void onMineProjectClick();
    void onPigeonholeClick();
    void onAddProject();

    // The selected tab as text ("0" or "1"), which chooses the row layout and height.
    std::string checkPcatid = "0";

private:
    void chooseTab(int tab);
    vm::ios::ImagePtr clock_, pin_, underline_;
    vm::ios::Label* captions_[2] = {nullptr, nullptr};
    vm::ios::ImageView* underlines_[2] = {nullptr, nullptr};
};

}  // namespace plugin_10034
