#pragma once

#include <memory>
#include <string>

#include "common/ServerFunctions.h"
#include "common/approval/ApproverRows.h"
#include "common/approval/DetailControls.h"
#include "common/approval/IosApprovalPanel.h"
#include "common/approval/IosDetailSteps.h"
#include "common/approval/IosWorkflowSteps.h"
#include "host/ios/Button.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "plugin/10039/ios/IosProjectForm.h"

namespace plugin_10038 {

// The controls a viewer of the record gets (the table at the top of the .cpp).
enum class DetailControl;

// The iOS project application detail: the read-only page (the application with its approver
// rows, copy-to row and approval trail, the steps of the viewer's tab, role and the approval
// status, the approver's panel and additions) or, for the viewer's own draft or recalled
// application opened from the sent tab, the draft page (the new application form's rows).
class CompanyProjectApplicationDetail : public vm::ios::FunctionDetailEmptyController,
                                        public vm::ios::SelectCompanyMemberDelegate {
public:
    void init() override;
    // Stored and not read: the record's own "pcatid" decides.
    void setPcatid(const vm::Json& value) override { columnPcatid_ = value; }
    void setParams(const vm::Json& column) override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void memberCheckedSelectedEx(const vm::Json& records) override;

    // The read-only page from the record, with the decision of who sees what; the status label.
    void applyData();
    void checkApplystatus(const vm::Json& status);
    // The approver rows of the read-only page and the approval trail.
    void showApproverRows();
    void showApproveListView();
    void showApproveLabel(int position);

    // The draft page's fills (the form's): name, address and budget; persons in charge and
    // copy-to; start and end; description; the approver member rows.
    void applyData2() { form_.showTexts(); }
    void applyData3() { form_.showPeople(); }
    void applyData4() { form_.showMoments(); }
    void applyData7() { form_.showDescription(); }
    void rebuildApproverListView();
    void didStartDateSelected(long long seconds) { form_.didStartDateSelected(seconds); }
    void didFinishDateSelected(long long seconds) { form_.didFinishDateSelected(seconds); }
    void dismissKeyBoard() { form_.dismissKeyBoard(); }

    // The approval panel and the approver's additions.
    void onProjectAgreeSavaDataClick();
    void onProjectDisagreenDataClick();
    void onApprovalAgreenTapClicked();
    void onApprovalNoagreenTapClicked();
    void onApprovalDisagreenTapClicked();
    void textViewDidChange();
    void onResignKeyboardTapClicked();
    void onAddCheckPersonClicked();
    void onDeleteApproverTapClicked(int position);
    void onAddCopyPersonClicked();

    // Workflow steps.
    void onRecallProjectClick();
    void onRecallProjectApproveClick();
    void onArchiveProjectDataClick();
    void onCcPeopleArchiveClick();
    void onDeleteProjectApproveClick();
    void DeleteProjectApprove();
    void onAgainSendApproveDataClick();

    // The draft page's buttons.
    void onSendApproveClick();
    void doSendDraftsApproveData();
    void onDeleteDraftsClick();
    void doneDeleteProjectDraft();

    // The record the screen shows and the draft page edits.
    vm::Json detailData = vm::Json::object();
    // The decision values of the last load: the tab, the status and the viewer role; -1 when
    // the record names none.
    long long pcatid = -1;
    long long eventStatus = -1;
    long long personalType = -1;

private:
    bool showsDraftPage() const;
    void buildRecordPage();
    void buildDraftPage();
    void buildActionBar();
    void layoutRecordPage();
    vm::common::approval::PickTests additionTests() const;

    vm::common::approval::Controls<DetailControl> controls_;
    vm::common::approval::IosWorkflowSteps steps_{*this, vm::common::server::kProjectApplication};
    // The draft page: the new application form's rows, choosers, checks and fields.
    plugin_10039::IosProjectForm form_;
    // The approver chain of the read-only page, with the approver's additions.
    vm::common::approval::ApproverRows rows_;
    // The copy-to list "同意" sends: the record's until the approver picks copy-to people.
    std::string copyTo_;
    vm::Json columnPcatid_;
    vm::Json category_;
    bool loaded_ = false;

    vm::ios::ScrollViewPtr recordPage_, draftPage_;
    vm::ios::ImageViewPtr portrait_;
    vm::ios::LabelPtr title_, proposer_, status_, submitDay_, submitTime_;
    vm::ios::LabelPtr persons_, startDate_, startTime_, startWeekday_, endDate_, endTime_, endWeekday_, address_,
        budget_, description_, copyNames_;
    vm::ios::ViewPtr descriptionRow_, addCheckRow_, copyRow_, trailPanel_;
    vm::ios::ButtonPtr addCopyMark_;
    vm::common::approval::IosDetailSteps stepButtons_;
    std::shared_ptr<vm::common::approval::IosApprovalPanel> panel_;
    double yhgt = 0;   // the running height of the approval trail
};

}  // namespace plugin_10038
