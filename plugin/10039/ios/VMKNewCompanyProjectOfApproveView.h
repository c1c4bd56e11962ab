#pragma once

#include <string>

#include "host/ios/Button.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "plugin/10039/ios/IosProjectForm.h"

namespace plugin_10039 {

// The new project application form: name, persons in charge, start, end, address, budget,
// the approver chain, the copy-to people and the description, then "提交申请" or "保存草稿".
// Opened with an item id (a refused application filed anew) it starts from that
// application's values; every request it sends creates a new application.
class VMKNewCompanyProjectOfApproveView : public vm::ios::FunctionDetailEmptyController,
                                          public vm::ios::SelectCompanyMemberDelegate {
public:
    void init() override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    // The refreshes: persons in charge, copy-to people, name, address and budget; the
    // description; the start and end.
    void applyData();
    void applyData2();
    void applyData3();
    void rebuildApproverListView() { form.rebuildApproverListView(); }
    void showApproverLabel(int position) { form.approvers.showApproverLabel(position); }

    void didStartDateSelected(long long seconds) { form.didStartDateSelected(seconds); }
    void didFinishDateSelected(long long seconds) { form.didFinishDateSelected(seconds); }
    // The pickers below iOS 8 call it on Cancel and Done: the buttons show again.
    void showDoneButton();
    void dismissKeyBoard() { form.dismissKeyBoard(); }
    void memberCheckedSelectedEx(const vm::Json& records) override { form.memberCheckedSelectedEx(records); }
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;

    void onSendApproveClick();
    void onDoConfirmSendClick();
    void onSaveDraftsClick();
    void onDoConfirmSaveDraftsClick();

    // The application being written.
    vm::Json detailData = vm::Json::object();
    // Its rows and their input (the taps are the form's).
    IosProjectForm form;

private:
    void send(bool draft);
    vm::ios::ScrollViewPtr scroll_;
    vm::ios::ButtonPtr send_, draft_;
    vm::ios::ViewPtr cover_;
};

}  // namespace plugin_10039
