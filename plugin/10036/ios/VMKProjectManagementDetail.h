#pragma once

#include <string>
#include <vector>

#include "common/projects/IosMemberStrip.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"

namespace plugin_10036 {

// The project hub: the project's name, person in charge, progress, task plans, progress events
// and members. The person in charge and the proposer of an open project see the managing view
// (progress and members changeable, "归档" at 100); a member sees the read-only view; an
// archived project shows the read-only view.
class VMKProjectManagementDetail : public vm::ios::FunctionDetailEmptyController,
                                   public vm::ios::SelectCompanyMemberDelegate {
public:
    void init() override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void setPcatid(const vm::Json& value) override { pcatid = value; }
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void newProjectAdded();
    // Chooses the view and the right bar button and fills the managing view.
    void applyData();
    // Fills the read-only view.
    void applyData1();
    void addProject(const vm::Json& entry);
    void addProject1(const vm::Json& entry);
    void addEvolve(const vm::Json& entry);
    void addEvolve1(const vm::Json& entry);
    void addMember(const vm::common::projects::Member& member);
    void addMember1(const vm::common::projects::Member& member);
    // The status label of a task preview.
    void checkStatus(vm::ios::Label& label, const vm::Json& code);

    void onEditInformationClicked();
    void onPlanClicked();
    void onTraceClicked();
    void onScheduleClicked();
    void onAddMemberClicked();
    void memberCheckedSelected(const vm::Json& userIds) override;
    void onPigeonholeClick();
    void onDeleteClick();
    void onDoDeleteClick();

    // The record of the last load, which the progress editor writes the typed progress into.
    vm::Json detailData = vm::Json::object();
    // The project's id as posted: the record's itemid, else the opening's item id.
    std::string projectId() const;
    // Whether the last load lets the viewer change the project (the managing view).
    bool managesProject() const { return manages_; }

    // The opener's list tab.
    vm::Json pcatid;
    // "1" when the signed-in user is a member of the last load, else "0".
    std::string decideMember = "0";
    // The kind of the last request: 1 a member change, 2 an archive or a delete.
    int checkNumber = 1;

private:
    struct HubView {
        vm::ios::ScrollViewPtr scroll;
        vm::ios::LabelPtr name, mainUser, schedule, taskCount, eventCount, memberCount;
        vm::ios::ViewPtr taskRow, tasks, eventRow, events, memberRow;
        vm::common::projects::IosMemberStripPtr members;
    };
    HubView buildView(bool managing);
    void fill(HubView& v, bool managing);
    void drawTask(HubView& v, const vm::Json& entry);
    void drawEvent(HubView& v, const vm::Json& entry);
    void relayout(HubView& v);
    void send(const std::string& action, std::vector<std::pair<std::string, std::string>> fields);

    // What the last load lets the viewer do: change the open project, delete the archived one.
    bool manages_ = false;
    bool deletes_ = false;
    HubView managing_, readOnly_;
    std::vector<vm::common::projects::Member> members_;
};

}  // namespace plugin_10036
