#pragma once

#include <string>

#include "common/ServerFunctions.h"
#include "common/approval/ApproverRows.h"
#include "common/approval/DetailControls.h"
#include "common/approval/IosApprovalPanel.h"
#include "common/approval/IosDetailSteps.h"
#include "common/approval/IosWorkflowSteps.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"
#include "plugin/10025/ios/IosLeaveForm.h"

namespace plugin_10026 {

// The controls a viewer of the record gets (the table at the top of the .cpp).
enum class DetailControl;

// The iOS leave request detail: the record page (the request read-only, with the controls of
// the viewer's tab, role and the approval status, the approver's panel and additions, and the
// approval trail) or, for the viewer's own draft or recalled request, the draft page.
class CompanyAskForVacationDetail : public vm::ios::FunctionDetailEmptyController,
                                    public vm::ios::SelectCompanyMemberDelegate {
public:
    void init() override;
    void setPcatid(const vm::Json& value) override { columnPcatid_ = value; }
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void memberCheckedSelectedEx(const vm::Json& records) override;

    // Filling the pages from the record.
    void applyData();
    void applyData2();
    void applyData3();
    void applyData4();
    void applyData5();
    void rebuildApproverListView();
    void showApproveListView();
    void showApproveLabel(int position);

    // The approval panel.
    void onVacationSavaDataClick();
    void onVacationDisagreenDataClick();
    void onApprovalAgreenTapClicked();
    void onApprovalNoagreenTapClicked();
    void onApprovalDisagreenTapClicked();
    void textViewDidChange();
    void onResignKeyboardTapClicked();

    // Workflow steps.
    void onRecallVacationClick();
    void onRecallVacationApproveClick();
    void onArchiveVacationDataClick();
    void onCcPeopleArchiveClick();
    void onDeleteVacationApproveClick();
    void DeleteVacationApprove();
    void onAgainSendApproveDataClick();
    void onAddCopyPersonClicked();
    void onAddCheckPersonClicked();
    void onDeleteApproverTapClicked(int position);

    // The draft page.
    void onAddTypeTapClickedIOS8();
    void onAddTypeTapClicked();
    void onVacationTypeSelected(long long row);
    void onSelectStartDateTapClickedIOS8();
    void onSelectStartTimeTapClickedIOS8();
    void onSelectFinishDateTapClickedIOS8();
    void onSelectFinishTimeTapClickedIOS8();
    void onSelectStartDateTapClicked();
    void onSelectStartTimeTapClicked();
    void onSelectFinishDateTapClicked();
    void onSelectFinishTimeTapClicked();
    void didStartDateSelected(long long seconds);
    void didFinishDateSelected(long long seconds);
    void onDaysTextTapClicked();
    void dismissKeyBoard();
    void onHandoverContentTapClicked();
    void onReasonContentTapClicked();
    void onAddApproverTapClicked();
    void onAddCopyManTapClicked();
    void onSendDraftApproveClick();
    void onDoConfirmSendAgainClick();
    void onDeleteDraftsClick();
    void doneDeleteVacationDraft();
    // Reached only through their dialogs, which no control of the page opens.
    void onSendAgainApproveClick();
    void doAgainSendApproveData();
    void onReSaveDraftsClick();
    void onDoConfirmReSaveDraftsClick();

    // A message and a reply (their editors are opened by no control of this screen).
    void sendMessage();
    void sendReply(const std::string& messageId);

    vm::Json detailData = vm::Json::object();
    int checkNumber = 1;   // a multiple pick is for 1 the record page's copy-to row, 2 the draft page's
    int checkClick = 1;    // the pending request is 1 a workflow step, 2 a message or a reply
    double yhgt = 0;       // the running height of the approval trail
    // The decision values of the last load: the tab, the status and the viewer role; -1 when
    // the record names none.
    long long pcatid = -1;
    long long applystatus = -1;
    long long personType = -1;
    vm::common::approval::ApproverRows rows;   // approverIdTab, approverNameTab, cc, approverIds()

private:
    bool showsDraftPage() const;
    vm::common::approval::PickTests pickTests() const;
    void buildRecordPage();
    void buildDraftPage();
    void buildActionBar();
    void layoutRecordPage();
    void layoutDraftPage();
    void openDateChooser(bool start, int mode);
    std::vector<vm::common::PostField> draftFields() const;

    vm::common::approval::Controls<DetailControl> controls_;
    vm::common::approval::IosWorkflowSteps steps_{*this, vm::common::server::kLeave};
    // The draft page's moments, choosers, checks and fields (the new request form's).
    plugin_10025::IosLeaveForm form_{*this, detailData};
    vm::Json columnPcatid_;
    bool hostSheet_ = true;
    bool daysHintGone_ = false;
    bool loaded_ = false;
    vm::ios::VMActionSheetPtr sheet_;

    vm::ios::ScrollViewPtr recordPage_, draftPage_;
    vm::ios::ImageViewPtr portrait_;
    vm::ios::LabelPtr name_, type_, status_, submitDay_, submitTime_, days_;
    vm::ios::LabelPtr beginDate_, beginTime_, beginWeek_, endDate_, endTime_, endWeek_;
    vm::ios::ViewPtr handoverRow_, reasonRow_, addCheckRow_, copyRow_, trailPanel_;
    vm::ios::LabelPtr handover_, reason_, addCheckLabel_, copyNames_;
    vm::ios::ButtonPtr addCopyMark_;
    vm::common::approval::IosDetailSteps stepButtons_;
    std::shared_ptr<vm::common::approval::IosApprovalPanel> panel_;

    vm::ios::LabelPtr draftType_, draftStartDate_, draftStartTime_, draftStartWeek_, draftEndDate_, draftEndTime_,
        draftEndWeek_, draftHandover_, draftReason_, reasonHint_, daysHint_, addApproverLabel_, addApproverHint_,
        draftCopyNames_;
    vm::ios::TextViewPtr daysText_;
    vm::ios::ViewPtr addApproverRow_, draftCopyRow_;
};

}  // namespace plugin_10026
