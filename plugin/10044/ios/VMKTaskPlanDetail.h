#pragma once

#include <string>
#include <vector>

#include "common/ios/MilestoneRow.h"
#include "common/ios/MomentRow.h"
#include "common/projects/IosMemberStrip.h"
#include "common/projects/Members.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"

namespace plugin_10044 {

// One task plan: name, start and end, status, milestone, person in charge, description and
// members. The person in charge of an open project changes the status and the members here,
// each sent at once, and opens the editor with "编辑".
class VMKTaskPlanDetail : public vm::ios::FunctionDetailEmptyController,
                          public vm::ios::SelectCompanyMemberDelegate {
public:
    void init() override;
    void setIsEnd(const vm::Json& value) override { isEnd = value; }
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    // Offers the changes or takes them away, as the record allows, fills the rows and draws the
    // members. The status chooser and the member picker take an answer only while the changes
    // are offered.
    void applyData();
    void addMember(int index);
    void newTaskProjectBasice();

    void onAddTaskStatusClickedIOS8();
    void onAddTaskStatusClicked();
    void onTaskStatusSelected(long long index);
    // Sends the status that the record holds.
    void onDoConfirmSendClick();
    void onAddMemberClicked();
    void memberCheckedSelected(const vm::Json& userIds) override;
    void onEditClick();

    // The project's closed flag from the opener (null when it gave none, which counts as closed).
    vm::Json isEnd;
    // The record of the last load; the choosers write the chosen status into it.
    vm::Json detailData = vm::Json::object();

private:
    void buildRows();
    void relayout();
    void showStatus();
    void send(const std::string& key, const std::string& value);

    bool changesAllowed_ = false;
    bool hostSheet_ = true;
    std::vector<vm::common::projects::Member> members_;
    vm::ios::ScrollViewPtr scroll_;
    vm::ios::ViewPtr nameRow_, remarksRow_, membersLine_;
    vm::ios::LabelPtr name_, status_, mainUser_, remarks_;
    vm::ios::ImageViewPtr arrow_;
    vm::common::MomentLabels start_, end_;
    vm::common::MilestoneRow milestone_;
    vm::common::projects::IosMemberStripPtr strip_;
    // The rows top to bottom, with the gap above each, for the layout after a text grew.
    struct Placed {
        vm::ios::ViewPtr view;
        double gap;
    };
    std::vector<Placed> placed_;
};

}  // namespace plugin_10044
