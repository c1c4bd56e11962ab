#pragma once

#include "host/ios/FunctionDetailEmptyController.h"
#include "plugin/10033/ios/IosTripForm.h"

namespace plugin_10033 {

// The new business trip request form: travellers, reason, route, duration, start and back,
// borrowed money, work handover, the approver chain added one member at a time and the
// copy-to people, then "提交申请" or "保存草稿". Opened with an item id (re-apply from the
// detail) it starts from that request's values; every request it sends creates a new one.
class VMKNewBusinessOfApproveView : public vm::ios::FunctionDetailEmptyController, public IosTripForm {
public:
    void init() override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    vm::ios::FunctionDetailEmptyController& formScreen() override { return *this; }
    vm::Json& screenRecord() override { return detailData; }

    // The refreshes: the editors' rows (reason, work handover), the start and back rows, and
    // the rows that are typed in or picked (only at opening and after a load).
    void applyData() { showTexts(); }
    void applyData2() { showMoments(); }
    void applyData3() { showFields(); }

    void onSendApproveClick();
    void onDoConfirmSendClick();
    void onSaveDraftsClick();
    void onDoConfirmSaveDraftsClick();

    // The screen record: the request being written.
    vm::Json detailData = vm::Json::object();

protected:
    std::shared_ptr<vm::common::ModalTextEditor> makeReasonEditor() override;
    std::shared_ptr<vm::common::ModalTextEditor> makeWorkCotetEditor() override;
    std::shared_ptr<vm::common::DatePickerSheet> makeStartDatePicker() override;
    std::shared_ptr<vm::common::DatePickerSheet> makeFinishDatePicker() override;

private:
    void send(bool draft);
};

}  // namespace plugin_10033
