#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/android/FormSend.h"
#include "host/android/APITask.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::common::approval {

// The feature's texts of a comment area, and the fields its posts add; the defaults are the
// approval details' texts. The leave detail's add the extra field "category" "0"
// ({.extraFields = {{"category", "0"}}}). The progress events post "category" on a reply alone
// (.replyFields = {{"category", "0"}}) and keep their messages under "itemList"
// (CommentAreaKeys .list).
struct CommentAreaTexts {
    std::string inputHint = "我来说两句：";        // the hint of the comment input
    std::string emptyMessage = "评论内容不能为空！";  // toast for the send button with an empty input
    std::string emptyReply = "评论内容不能为空";      // toast for a reply confirmed empty
    std::string replyTitle = "请输入评论内容";        // the reply dialog's title
    std::string progressTitle = "提交评论中...";     // the comment progress dialog's title
    std::string send = "发表";                      // the send button
    // The count label: the prefix, the number of messages, the suffix.
    std::string countPrefix = " 评论(";
    std::string countSuffix = ")";
    // A reply row's text: the prefix, the message's author, nameEnd, the reply.
    std::string replyRowPrefix = "回复 ";
    // The reply dialog's hint: the prefix, the name answered, nameEnd.
    std::string replyHintPrefix = "回复";
    std::string nameEnd = "：";
    // The fields a message and a reply post after "replyBody", before "itemid", in order.
    std::vector<std::pair<std::string, std::string>> extraFields = {};
    // The fields a reply alone posts after the extra fields, in order.
    std::vector<std::pair<std::string, std::string>> replyFields = {};
    // Where a post waits for its end: false, the comment progress dialog titled progressTitle;
    // true, a message under the busy indicator with progressTitle as its one text (a reply, under
    // the dialog all the same).
    bool progressOnTask = false;
};

// The keys of the feature's messages in its record; the defaults are the approval family's.
struct CommentAreaKeys {
    std::string list = "messagelist";      // the record's array of messages
    std::string id = "messageid";          // a message's id, the one a reply goes to
    std::string userId = "messageUserID";  // its author's user id (for the portrait)
    std::string userName = "messageUserName";
    std::string time = "messagetime";      // its moment in whole seconds
    std::string body = "messageBody";      // its text
    // The array of a message's replies; empty: messages have no replies, and their rows take
    // no taps.
    std::string replies = "commentlist";
};

// The feature's look of a comment area; a colour left out (none) leaves the platform's. The
// default is the approval details'.
struct CommentAreaLook {
    std::optional<android::Color> panel;  // the area's background
    // The input's border: the input then stands in a white box with it; none, the input is
    // white without a border.
    std::optional<android::Color> inputBorder;
    std::optional<android::Color> countBorder;     // the count label's border
    std::optional<android::Color> sendText;        // the send button's text colour
    std::optional<android::Color> sendBackground;  // the send button's background
    int sendRadius = 0;                            // the corners of that background, in dp
    std::optional<android::Color> nameColour;      // a row's author
    std::optional<android::Color> bodyColour;      // a row's text
    double nameSize = 0;  // the text size of a row's author; 0 leaves the platform's
    double bodySize = 0;  // the text size of a row's text; 0 leaves the platform's
    // A row's author, time and text one under the other; otherwise the time follows the
    // author on its line.
    bool timeUnderName = false;
};

struct CommentAreaImages {
    android::DrawablePtr portrait;    // shown until a user portrait has loaded
    android::DrawablePtr countIcon;   // at the left of the count label
};

// The comment area of an approval detail on Android: the input row (comment input, count
// label and the send button, which takes the label's place while the user writes), then one
// row per message entry of "messagelist" followed by the rows of its "commentlist"; a row's
// tap opens the reply dialog. A message goes out as opinion "reply" on the item, a reply as
// opinion "comment" on the message ("itemid" its "messageid"), each posting "func", "ticket",
// "opinion", "replyBody", the feature's extra fields and "itemid" through the area's send
// (posts()), which names the completion command kMessageDone: one post at a time, a message or
// reply sent meanwhile is not posted. Each post shows its progress (the comment progress
// dialog, getProgressBar; the busy indicator for a message of a feature with progressOnTask)
// until its end, which closes it. What the user typed is emptied only once its post went
// through. A reply dialog answers for its message as the last load lists it: a reply confirmed
// after a load that no longer lists the message, or whose page no longer shows the area, is
// not posted.
//
// A sibling detail makes one in doColumnView with its server function, texts and pictures,
// adds view() to its page, calls fill(record, itemId, shown) on every load, hands every command
// of its filter to posts() (installScreenFilter's sends) and reloads on kMessageDone. What a
// detail shows between the input row and the messages (the progress events' praise line) goes
// into slot().
class AndroidCommentArea {
public:
    AndroidCommentArea(android::Activity* act, android::ColumnView* view, std::string function, CommentAreaTexts texts,
                       CommentAreaImages images, CommentAreaKeys keys = {}, CommentAreaLook look = {});

    android::LinearLayoutPtr view() const { return root_; }
    // An empty vertical layout between the input row and the messages.
    android::LinearLayoutPtr slot() const { return slot_; }
    // Draws the count and the rows of the record; the item id is the one messages go to. `shown`:
    // whether the page the load shows holds the area.
    void fill(const android::JSONObject& record, const std::string& itemId, bool shown = true);
    // The send of the area's posts: the screen's filter hands it every command. At the end of a
    // post its progress closes; after a success a message's input is emptied, the count label
    // back in the send button's place; after a failed transfer or a refusal the typed text
    // stays: a message in the input with the send button, a reply in the reply dialog, opened
    // again with it, so that sending again posts the same fields.
    FormSend& posts() { return posts_; }
    // Opens the comment progress dialog: the progress title over a spinner, not closed by a
    // touch outside it; the end of the post closes it.
    void getProgressBar();

private:
    // A message or a reply, with what it posts.
    struct Post {
        bool reply = false;
        std::string text;
        std::string messageId;
        std::string toName;
    };
    void onSendClicked();
    void openReplyDialog(const std::string& messageId, const std::string& toName, const std::string& typed = "");
    void post(const Post& post);
    void postEnded(const Post& post, bool succeeded);
    android::LinearLayoutPtr messageRow(const std::string& userId, const std::string& name, long long time,
                                        const std::string& text);

    android::Activity* act_;
    android::ColumnView* view_;
    std::string function_;
    CommentAreaTexts texts_;
    CommentAreaImages images_;
    CommentAreaKeys keys_;
    CommentAreaLook look_;
    std::string itemId_;
    android::LinearLayoutPtr root_, slot_, rows_;
    android::EditTextPtr input_;
    android::TextViewPtr count_;
    android::ButtonPtr send_;
    FormSend posts_;
    // The messages of the last load, by id, and whether its page shows the area.
    std::set<std::string> messageIds_;
    bool shown_ = true;
    // The comment progress dialog of the post under way, where it shows one.
    android::AlertDialogPtr progress_;
};

}  // namespace vm::common::approval
