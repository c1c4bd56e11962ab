#pragma once

#include <string>

#include "common/approval/ApproverRows.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"
#include "plugin/10025/ios/IosLeaveForm.h"

namespace plugin_10025 {

// The new leave request form: type, days, start, end, handover and reason, the approver chain
// added one member at a time and the copy-to people, then "提交申请" or "保存草稿". Opened with
// an item id (re-apply from the detail) it starts from that request's values; every request
// it sends creates a new one.
class VMKNewVacationOfApproveView : public vm::ios::FunctionDetailEmptyController,
                                    public vm::ios::SelectCompanyMemberDelegate {
public:
    void init() override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    // The refreshes: the editors' rows (copy-to, reason, handover), the choosers' rows (type,
    // start, end) and the days field.
    void applyData();
    void applyData2();
    void applyData3();

    void onAddTypeTapClickedIOS8();
    void onAddTypeTapClicked();
    void onVacationTypeSelected(long long index);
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

    void showApproverLabel(int position) { approvers.showApproverLabel(position); }
    void rebuildApproverListView();
    void onDeleteApproverTapClicked(int position);
    void onAddApproverTapClicked();
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void onAddCopyManTapClicked();
    void memberCheckedSelectedEx(const vm::Json& records) override;

    void onSendApproveClick();
    void onDoConfirmSendClick();
    void onSaveDraftsClick();
    void onDoConfirmSaveDraftsClick();

    // The form record: the request being written.
    vm::Json detailData = vm::Json::object();
    // The approver chain (approverIdTab, approverNameTab, cc) and its member rows.
    vm::common::approval::ApproverRows approvers;

private:
    void buildRows();
    void newRecord();
    void chooseMoment(bool start, int mode, bool hostSheet);
    void send(bool draft);
    void bindChoosers(bool hostSheet);
    void daysChanged();

    // The form's moments, choosers, checks and fields.
    IosLeaveForm form_{*this, detailData};
    vm::ios::ScrollViewPtr scroll_;
    vm::ios::LabelPtr type_, startDate_, startTime_, startWeekday_, finishDate_, finishTime_, finishWeekday_;
    vm::ios::TextFieldPtr days_;
    vm::ios::LabelPtr daysHint_, handover_, reason_, reasonHint_;
    vm::ios::ViewPtr typeValue_;
    vm::ios::ViewPtr addApproverRow_, copyToRow_;
    vm::ios::LabelPtr addApproverCaption_, addApproverHint_, copyToNames_;
};

}  // namespace plugin_10025
