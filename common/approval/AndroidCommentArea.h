#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/android/APITask.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::common::approval {

// The feature's texts of a comment area, and the fields its posts add. The leave detail's are
// the approval details' texts (approvalCommentTexts) with the extra field "category" "0". The
// progress events post "category" on a reply alone (.replyFields = {{"category", "0"}}) and
// keep their messages under "itemList" (CommentAreaKeys .list).
struct CommentAreaTexts {
    std::string inputHint;        // the hint of the comment input
    std::string emptyMessage;     // toast for the send button with an empty input
    std::string emptyReply;       // toast for a reply confirmed empty
    std::string replyTitle;       // the reply dialog's title
    std::string progressTitle;    // the comment progress dialog's title
    std::string send;             // the send button
    // The count label: the prefix, the number of messages, the suffix.
    std::string countPrefix;
    std::string countSuffix;
    // A reply row's text: the prefix, the message's author, nameEnd, the reply.
    std::string replyRowPrefix;
    // The reply dialog's hint: the prefix, the name answered, nameEnd.
    std::string replyHintPrefix;
    std::string nameEnd;
    // The fields a message and a reply post after "replyBody", before "itemid", in order.
    std::vector<std::pair<std::string, std::string>> extraFields;
    // The fields a reply alone posts after the extra fields, in order.
    std::vector<std::pair<std::string, std::string>> replyFields = {};
    // Where the sent message waits for its end: false, a progress dialog titled
    // progressTitle; true, the API task's busy indicator with progressTitle as its one text
    // (the screen hides it with the activity's hideProgress).
    bool progressOnTask = false;
};

// The keys of the feature's messages in its record. The approval family's are the defaults;
// the service traces':
//     {.list = "messagelist", .id = "replyid", .userId = "userID", .userName = "userName",
//      .time = "replytime", .body = "replyBody", .replies = ""}
struct CommentAreaKeys {
    std::string list = "messagelist";
    std::string id = "messageid";
    std::string userId = "messageUserID";
    std::string userName = "messageUserName";
    std::string time = "messagetime";
    std::string body = "messageBody";
    // The array of a message's replies; empty: messages have no replies, and their rows take
    // no taps.
    std::string replies = "commentlist";
};

// The texts the approval details' comment areas show, with the feature's extra fields:
//     {.inputHint = "我来说两句：", .emptyMessage = "评论内容不能为空！", .emptyReply = "评论内容不能为空",
//      .replyTitle = "请输入评论内容", .progressTitle = "提交评论中...", .send = "发表", .countPrefix = " 评论(",
//      .countSuffix = ")", .replyRowPrefix = "回复 ", .replyHintPrefix = "回复", .nameEnd = "："}
CommentAreaTexts approvalCommentTexts(std::vector<std::pair<std::string, std::string>> extraFields);

// The feature's look of a comment area; every colour six hex digits, and an empty one leaves
// the platform's. The default is the approval details'. The service traces':
//     {.panel = "FFFFFF", .inputBorder = "CCCCCC", .countBorder = "CCCCCC", .sendText = "FFFFFF",
//      .sendBackground = "3aade4", .sendRadius = 5, .nameColour = "666666", .bodyColour = "666666",
//      .nameSize = 14, .bodySize = 16, .timeUnderName = true}
struct CommentAreaLook {
    std::string panel;            // the area's background
    std::string inputBorder;      // the input stands in a white box with this border
    std::string countBorder;      // the count label's border
    std::string sendText;         // the send button's text colour
    std::string sendBackground;   // ... its background, with corners rounded by sendRadius dp
    int sendRadius = 0;
    std::string nameColour;       // a row's author
    std::string bodyColour;       // a row's text
    double nameSize = 0;          // text sizes of the author and the text; 0 leaves the platform's
    double bodySize = 0;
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
// "opinion", "replyBody", the feature's extra fields and "itemid"; both name the completion
// command kMessageDone, on which the screen hands the outcome to postEnded, reloads and fills
// the area again. One post is under way at a time: a message or reply sent meanwhile is not
// posted. What the user typed is emptied only once its post went through.
//
// Each post opens the comment progress dialog (getProgressBar; a message of a feature with
// progressOnTask shows the task's busy indicator instead). A sibling detail makes one in
// doColumnView with its server function, texts and pictures, adds view() to its page, calls
// fill(record, itemId) on every load and reloads on kMessageDone; it closes the progress
// dialogs one of two ways: the leave detail calls dismissProgress() when the record comes back
// (only the dialog of the last post is held); the business trip and project application
// details call postDone() at each kMessageDone, which closes the dialogs one at a time, the
// oldest first, so that none
// stays open when several posts overlap or a post fails and brings no record. What a detail
// shows between the input row and the messages (the progress events' praise line) goes into
// slot().
class AndroidCommentArea {
public:
    AndroidCommentArea(android::Activity* act, android::ColumnView* view, std::string function, CommentAreaTexts texts,
                       CommentAreaImages images, CommentAreaKeys keys = {}, CommentAreaLook look = {});

    android::LinearLayoutPtr view() const { return root_; }
    // An empty vertical layout between the input row and the messages.
    android::LinearLayoutPtr slot() const { return slot_; }
    // Draws the count and the rows of the record; the item id is the one messages go to.
    void fill(const android::JSONObject& record, const std::string& itemId);
    // Dismisses the progress dialog of the last post, where one is shown, and forgets the
    // others.
    void dismissProgress();
    // The end of a post (its completion command): the oldest progress dialog still open closes.
    void postDone();
    // The end of the post under way, param1 its outcome (the completion command's). After a
    // success a message's input is emptied, the count label back in the send button's place;
    // after a failed transfer or a refusal the typed text stays: a message in the input with
    // the send button, a reply in the reply dialog, opened again with it, so that sending
    // again posts the same fields. Nothing while no post is under way.
    void postEnded(const android::CommandParam& param1);
    // Opens the comment progress dialog: the progress title over a spinner, not closed by a
    // touch outside it.
    void getProgressBar();

private:
    // A message or a reply under way, with what it posts.
    struct Post {
        bool reply = false;
        std::string text;
        std::string messageId;
        std::string toName;
    };
    void onSendClicked();
    void openReplyDialog(const std::string& messageId, const std::string& toName, const std::string& typed = "");
    android::APITaskPtr send(const std::string& opinion, const std::string& text, const std::string& itemId,
                             const std::vector<std::pair<std::string, std::string>>& ownFields);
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
    // The progress dialogs open, in the order of their posts.
    std::deque<android::AlertDialogPtr> progress_;
    std::optional<Post> underWay_;
};

}  // namespace vm::common::approval
