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

namespace plugin_10049 {

// One progress event: its subject, time, place, milestone flag, person in charge and content,
// then the message bar and the messages with their replies. The event's person in charge gets
// the edit button while the project is open; a tap on a message's author answers it.
class VMKProjectEventDetail : public vm::ios::FunctionDetailEmptyController {
public:
    void init() override;
    void setIsEnd(const vm::Json& value) override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void applyData();
    void showCommentMessageListView();
    void newProjectEventBasice();
    void onEditClick();
    void onAddReplyClicked();
    void onDismissKeyBord();
    void onMessageTapClicked(const std::string& messageId, const std::string& author);
    void doConfirmVacationMessageClick();
    void doConfirmVacationCommentClick();
    // "1" to "6" give "星期一" to "星期六", "0" gives "星期天".
    static std::string checkWeekDay(const std::string& digit);

    // The project's closed flag as the list handed it over, and the last loaded record.
    vm::Json isEnd;
    vm::Json detailData = vm::Json::object();

private:
    vm::ios::ViewPtr addRow(const char* caption);
    vm::ios::LabelPtr addValue(vm::ios::View& row, double x = 75);
    void showCommentMessageLabel(const vm::Json& message, double& y);
    void layoutRows();
    void showReplyHint();

    vm::ios::ScrollViewPtr scroll_;
    vm::ios::ViewPtr subjectRow_, timeRow_, placeRow_, milestoneRow_, personRow_, contentRow_, messages_;
    vm::ios::LabelPtr subject_, date_, weekday_, time_, place_, person_, content_;
    vm::ios::ImageViewPtr milestone_;
    vm::ios::ImagePtr checked_, unChecked_;
    std::unique_ptr<vm::common::IosMessageBar> bar_;
    // The reply bar, and the message it answers.
    vm::ios::ViewPtr replyBar_;
    vm::ios::TextViewPtr replyInput_;
    vm::ios::LabelPtr replyHint_;
    std::string replyMessageId_, replyAuthor_;
};

}  // namespace plugin_10049
