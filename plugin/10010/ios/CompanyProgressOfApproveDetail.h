#pragma once

#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/ScrollView.h"

namespace plugin_10010 {

// One general application: its header, body and priority, a box per decision taken so far,
// and, for the approver whose turn it is, the decision panel with the opinion.
class CompanyProgressOfApproveDetail : public vm::ios::FunctionDetailEmptyController {
public:
    void init() override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void applyData();
    void showApproveListView();
    void showApproveLabel(int idx);
    void onReplyEditClicked();
    void onDisagreeClick();
    void onAgreeClick();

    // The record as last loaded; its "replyBody" is the held opinion a decision sends.
    vm::Json detailData = vm::Json::object();

private:
    void decide(const char* opinion);
    bool isCurrentApprover() const;
    void layout();

    vm::ios::ScrollViewPtr scroll_;
    vm::ios::ImageViewPtr portrait_, state_, priority_;
    vm::ios::LabelPtr title_, name_, date_, time_, body_, priorityCaption_, opinion_, hint_;
    vm::ios::ViewPtr boxes_, panel_;
    // The hint of the opinion area shows until the area is first tapped.
    bool hintShown_ = true;
};

}  // namespace plugin_10010
