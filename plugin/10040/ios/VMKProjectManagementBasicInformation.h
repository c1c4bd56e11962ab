#pragma once

#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/Label.h"
#include "host/ios/ScrollView.h"

namespace plugin_10040 {

// A project's basic information, read only: name, start, end, address, budget, person in
// charge, description, proposer and creation time, with "编辑" for the person in charge and
// the proposer of an open project.
class VMKProjectManagementBasicInformation : public vm::ios::FunctionDetailEmptyController {
public:
    void init() override;
    void viewDidLoad() override;
    void updateDataViews() override;

    void newProjectBasic();
    void applyData();
    void onEditClick();

    // The record of the last load.
    vm::Json detailData = vm::Json::object();

private:
    void layoutRows();
    vm::ios::ScrollViewPtr scroll_;
    vm::ios::ViewPtr rows_[9];
    vm::ios::LabelPtr name_, startDate_, startWeekday_, startTime_, endDate_, endWeekday_, endTime_, address_, budget_,
        mainUser_, remarks_, proposer_, submitTime_;
};

}  // namespace plugin_10040
