#pragma once

#include <string>

#include "common/approval/ApproverRows.h"
#include "host/ios/Button.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"

namespace plugin_10009 {

// The new general application: title, body, priority and the approvers picked one at a time,
// then "发布". It closes when the server accepts the application.
class VMKNewProgressOfApproveView : public vm::ios::FunctionDetailEmptyController,
                                    public vm::ios::SelectCompanyMemberDelegate {
public:
    void init() override;
    void viewDidLoad() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void initDetailData();
    void onContentEditClicked();
    void onNormalImageChangeClick();
    void onUrgentImageChangeClick();
    void onAddLinkTapClicked();
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void onDeleteTapClicked(int position);
    void rebuildUserListView();
    void showUserLabel(int position) { approvers.showApproverLabel(position); }
    void onDismissKeyBord();
    void onDoPublishClick();
    void onDoConfirmPublishClick();

    // The form record: "approverID" (the chain as an id list) and, once sent, "priority".
    vm::Json detailData = vm::Json::object();
    // The picked approvers (nicknames and user ids in picking order) and their rows.
    vm::common::approval::ApproverRows approvers;

private:
    int priority() const { return urgent_->isHidden() ? 0 : 1; }

    vm::ios::ScrollViewPtr scroll_;
    vm::ios::TextFieldPtr title_;
    vm::ios::TextViewPtr body_;
    vm::ios::LabelPtr bodyPlaceholder_;
    vm::ios::ButtonPtr normal_, urgent_, publish_;
    vm::ios::ViewPtr addRow_;
};

}  // namespace plugin_10009
