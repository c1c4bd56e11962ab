#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ServerFunctions.h"
#include "common/approval/ApproverRows.h"
#include "common/approval/DetailControls.h"
#include "common/approval/IosDetailSteps.h"
#include "common/approval/IosApprovalPanel.h"
#include "common/approval/IosWorkflowSteps.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "plugin/10033/ios/IosTripForm.h"

namespace plugin_10032 {

// The controls a viewer of the record gets (the table at the top of the .cpp).
enum class DetailControl;

// The iOS business trip request detail: the record view (the request read-only, with the
// controls of the viewer's tab, role and the approval status, the approver's panel and
// additions, and the approval trail) or, for a draft or recalled request of the sent tab,
// the draft form: the new request form's rows and handlers (plugin 10033's IosTripForm) with
// the detail's captions and rules, and its own buttons.
class CompanyAskForBusinessDetail : public vm::ios::FunctionDetailEmptyController, public plugin_10033::IosTripForm {
public:
    CompanyAskForBusinessDetail();
    void init() override;
    void setPcatid(const vm::Json& value) override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void memberCheckedSelectedEx(const vm::Json& records) override;

    vm::ios::FunctionDetailEmptyController& formScreen() override { return *this; }
    vm::Json& screenRecord() override { return detailData; }

    // Showing the record: the record view (with the mode and the controls); the draft form's
    // reason and work handover, its start and return rows, its other rows.
    void applyData();
    void applyData2() { showTexts(); }
    void applyData5() { showMoments(); }
    void applyData6() { showFields(); }
    void checkApplystatus();
    // The weekday name of the "%w" digit: "星期一" to "星期六", "星期天" for 0, else nothing.
    static std::string formatTime(int weekday);
    void rebuildApproverListView();
    void showApproverLabel(int position);
    void showApproveListView();
    void showApproveLabel(int position);

    // The approval panel and the approver's additions.
    void onBusinessAgreeSavaDataClick();
    void onBusinessDisagreenDataClick();
    void onApprovalAgreenTapClicked();
    void onApprovalNoagreenTapClicked();
    void onApprovalDisagreenTapClicked();
    void textViewDidChange();
    void onAddCheckPersonClicked();
    void onAddCopyPersonClicked();
    void onDeleteApproverTapClicked(int position);

    // Workflow steps.
    void onRecallBusinessClick();
    void onRecallBusinessApproveClick();
    void onArchiveBusinessDataClick();
    void onCcPeopleArchiveClick();
    void onDeleteBusinessApproveClick();
    void DeleteBusinessApprove();
    void onAgainSendApproveDataClick();

    // The draft form's buttons.
    void onSendApproveClick();
    void doSendDraftsApproveData();
    void onDeleteDraftsClick();
    void doneDeleteBusinessDraft();

    // The screen record: the loaded item record, with the people picked here.
    vm::Json detailData = vm::Json::object();
    // The decision values of the last load: the tab, the status and the viewer role; -1 when
    // the record names none.
    long long pcatid = -1;
    long long businessstatus = -1;
    long long personalType = -1;
    // The approver chain of the record view (approverIdTab, approverNameTab, cc).
    vm::common::approval::ApproverRows rows;
    // The running height of the approval trail.
    double yhgt = 0;

protected:
    std::shared_ptr<vm::common::ModalTextEditor> makeReasonEditor() override;
    std::shared_ptr<vm::common::ModalTextEditor> makeWorkCotetEditor() override;
    std::shared_ptr<vm::common::DatePickerSheet> makeStartDatePicker() override;
    std::shared_ptr<vm::common::DatePickerSheet> makeFinishDatePicker() override;

private:
    bool showsDraftForm() const;
    vm::common::approval::PickTests pickTests() const;
    void buildRecordView();
    void buildActionBar();
    void layoutRecordView();
    void showMoment(const char* key, const vm::ios::LabelPtr& date, const vm::ios::LabelPtr& time,
                    const vm::ios::LabelPtr& weekday);

    vm::common::approval::Controls<DetailControl> controls_;
    vm::common::approval::IosWorkflowSteps steps_{*this, vm::common::server::kTrip};
    bool loaded_ = false;

    vm::ios::ScrollViewPtr recordView_, draftForm_;
    vm::ios::ImageViewPtr portrait_;
    vm::ios::LabelPtr name_, route_, status_, submitDay_, submitTime_;
    vm::ios::LabelPtr travellers_, reason_, days_, startDate_, startTime_, startWeek_, backDate_, backTime_,
        backWeek_, prices_, work_, copyNames_;
    // The record rows from the travellers to the work handover, top to bottom.
    std::vector<vm::ios::ViewPtr> recordRows_;
    vm::ios::ViewPtr addCheckRow_, copyRow_, trailPanel_;
    vm::ios::ButtonPtr addCopyMark_;
    vm::common::approval::IosDetailSteps stepButtons_;
    std::shared_ptr<vm::common::approval::IosApprovalPanel> panel_;
};

}  // namespace plugin_10032
