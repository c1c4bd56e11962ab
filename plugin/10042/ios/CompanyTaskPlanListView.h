#pragma once

#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"

namespace plugin_10042 {

// The task plans of one project: a row per task plan with its milestone mark, status, dates and
// person in charge; the add button of a new task plan while the project is open, and a row tap
// opening the task plan's detail.
class CompanyTaskPlanListView : public vm::ios::FunctionListController {
public:
    void init() override;
    void setTransmitId(const vm::Json& value) override { pcatid = value; }
    void setIsEnd(const vm::Json& value) override { isEnd = value; }
    void viewDidLoad() override;
    double commonListHeightForRow(int rowIndex) override;
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& rowView, int rowIndex) override;
    void commonListItemSelected(long long itemId) override;

    void newTaskAdded();
    void onAddProject();

    // The project whose task plans the list shows, and its closed flag (null when the opener
    // gave none, which counts as closed).
    vm::Json pcatid;
    vm::Json isEnd;

private:
    vm::ios::ImagePtr milestone_, clock_;
};

}  // namespace plugin_10042
