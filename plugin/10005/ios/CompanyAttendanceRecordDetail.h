#pragma once

#include <memory>
#include <string>

#include "common/ios/MessageBar.h"
#include "host/ios/Button.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"

namespace plugin_10005 {

// One attendance record: its time, sign type, address and remark, the comments on it, and
// the comment bar with which the user adds one.
class CompanyAttendanceRecordDetail : public vm::ios::FunctionDetailEmptyController {
public:
    void init() override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void replyViewData();
    void onDismissKeyBord();
    void doConfirmClick();
    // Sends a comment on the record.
    void sendComment(const std::string& text);
    // "1" to "6" give "星期一" to "星期六", "0" gives "星期天".
    static std::string checkWeekDay(const std::string& digit);

    // The last loaded record.
    vm::Json detailData = vm::Json::object();

private:
    void beginEditing();
    void layoutRows();

    double screenHeight_ = 0;
    vm::ios::ScrollViewPtr scroll_;
    vm::ios::LabelPtr date_, weekday_, time_, type_, address_, remark_, comments_;
    vm::ios::ViewPtr addressRow_, remarkRow_, commentPanel_;
    std::unique_ptr<vm::common::IosMessageBar> bar_;
};

}  // namespace plugin_10005
