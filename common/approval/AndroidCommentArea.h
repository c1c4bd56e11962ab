#pragma once

#include <string>

#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::common::approval {

// The feature's texts of a comment area.
struct CommentAreaTexts {
    std::string inputHint;        // the hint of the comment input
    std::string emptyMessage;     // toast for "发表" with an empty input
    std::string emptyReply;       // toast for a reply confirmed empty
    std::string replyTitle;       // the reply dialog's title
    std::string progressTitle;    // the comment progress dialog's title
};

struct CommentAreaImages {
    android::DrawablePtr portrait;    // shown until a user portrait has loaded
    android::DrawablePtr countIcon;   // at the left of the count label
};

// The comment area of an approval detail on Android: the input row (comment input, count
// label " 评论(n)" and the button "发表", which takes the label's place while the user writes),
// then one row per message entry of "messagelist" followed by the rows of its "commentlist".
// A message goes out as opinion "reply" on the item, a reply as opinion "comment" on the
// message ("itemid" its "messageid"); both name the completion command 10006, on which the
// screen reloads and fills the area again.
class AndroidCommentArea {
public:
    AndroidCommentArea(android::Activity* act, android::ColumnView* view, std::string function, CommentAreaTexts texts,
                       CommentAreaImages images);

    android::LinearLayoutPtr view() const { return root_; }
    // Draws the count and the rows of the record; the item id is the one messages go to.
    void fill(const android::JSONObject& record, const std::string& itemId);
    // Dismisses the progress dialog of the last post, where one is shown.
    void dismissProgress();

private:
    void onSendClicked();
    void openReplyDialog(const std::string& messageId, const std::string& toName);
    void send(const std::string& opinion, const std::string& text, const std::string& itemId);
    void showProgress();
    android::LinearLayoutPtr messageRow(const std::string& userId, const std::string& name, long long time,
                                        const std::string& text);

    android::Activity* act_;
    android::ColumnView* view_;
    std::string function_;
    CommentAreaTexts texts_;
    CommentAreaImages images_;
    std::string itemId_;
    android::LinearLayoutPtr root_, rows_;
    android::EditTextPtr input_;
    android::TextViewPtr count_;
    android::ButtonPtr send_;
    android::AlertDialogPtr progress_;
};

}  // namespace vm::common::approval
