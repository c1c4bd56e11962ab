/*
 * Shows a record's comments under an input line and posts new comments and replies. The
 * constructor builds the fixed views once; fill replaces the rows on each load and notes which
 * messages can be answered. The send button and the reply dialog both end in post, which starts
 * the request through posts_, and postEnded closes the progress dialog and restores or clears the
 * typed text. A sent comment is not added to the rows here: they change only when fill runs again.
 */
#include "common/approval/AndroidCommentArea.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/approval/AndroidTextEntryDialog.h"
#include "host/android/VMPlugin.h"

namespace vm::common::approval {

using namespace android;

namespace {
const Color kCommentLine = Color::fromHex("E5E5E5");
const Color kCommentGrey = Color::fromHex("999999");

const Color kWhite = Color::fromHex("FFFFFF");

// A drawn background: the fill, a border of one pixel, the corners; a colour that is none is
// left out.
DrawablePtr box(const std::optional<Color>& fill, const std::optional<Color>& border, int radius = 0) {
    auto d = Drawable::gradient();
    if (fill) d->setColor(*fill);
    if (border) d->setStroke(1, *border);
    if (radius > 0) d->setCornerRadius(radius);
    return d;
}

// A missing colour or a size of 0 leaves the view's own setting, so a look needs to name only what
// it changes.
void colourText(TextView& text, const std::optional<Color>& colour, double size) {
    if (colour) text.setTextColor(*colour);
    if (size > 0) text.setTextSize(size);
}
}  // namespace

AndroidCommentArea::AndroidCommentArea(Activity* act, ColumnView* view, std::string function, CommentAreaTexts texts,
                                       CommentAreaImages images, CommentAreaKeys keys, CommentAreaLook look)
    : act_(act),
      view_(view),
      function_(std::move(function)),
      texts_(std::move(texts)),
      images_(std::move(images)),
      keys_(std::move(keys)),
      look_(std::move(look)) {
    root_ = VMPlugin::createLinearLayout();
    root_->setOrientation(LinearLayout::VERTICAL);
    root_->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    if (look_.panel) root_->setBackgroundColor(*look_.panel);

    auto inputRow = VMPlugin::createLinearLayout();
    inputRow->setOrientation(LinearLayout::HORIZONTAL);
    inputRow->setPadding(getDpValue(act_, 10), getDpValue(act_, 6), getDpValue(act_, 10), getDpValue(act_, 6));
    input_ = VMPlugin::createEditText();
    input_->setHint(texts_.inputHint);
    // Without a border colour a plain white fill is enough; with one, the drawn box supplies both
    // fill and border.
    if (!look_.inputBorder) input_->setBackgroundColor(kWhite);
    else input_->setBackgroundDrawable(box(kWhite, look_.inputBorder));
    auto inputLp = weighted();
    input_->setLayoutParams(inputLp);
    // Runs on every change of the text and ignores what it is, so clearing the field shows the
    // send button too. It uses count_ and send_, which are created further down; nothing may
    // change the input's text before they exist.
    input_->addTextChangedListener([this](const std::string&) {
        count_->setVisibility(GONE);
        send_->setVisibility(VISIBLE);
    });
    inputRow->addView(input_);
    count_ = VMPlugin::createTextView();
    count_->setText(texts_.countPrefix + "0" + texts_.countSuffix);
    auto icon = images_.countIcon;
    // Android draws a compound drawable at the bounds it already has, so without this the icon
    // would not show.
    if (icon) icon->setBounds(0, 0, getDpValue(act_, 16), getDpValue(act_, 16));
    count_->setCompoundDrawables(icon, nullptr, nullptr, nullptr);
    if (look_.countBorder) count_->setBackgroundDrawable(box(std::nullopt, look_.countBorder));
    inputRow->addView(count_);
    send_ = VMPlugin::createButton();
    send_->setText(texts_.send);
    colourText(*send_, look_.sendText, 0);
    if (look_.sendBackground)
        send_->setBackgroundDrawable(box(look_.sendBackground, std::nullopt, getDpValue(act_, look_.sendRadius)));
    // The send button and the comment count take turns: one is shown while the other is gone,
    // starting with the count.
    send_->setVisibility(GONE);
    send_->setOnClickListener(delegateUtil::createOnClick({[this] { onSendClicked(); }}));
    inputRow->addView(send_);
    root_->addView(inputRow);

    // Stays empty here; it holds a place between the input line and the comment rows.
    slot_ = VMPlugin::createLinearLayout();
    slot_->setOrientation(LinearLayout::VERTICAL);
    root_->addView(slot_);

    rows_ = VMPlugin::createLinearLayout();
    rows_->setOrientation(LinearLayout::VERTICAL);
    root_->addView(rows_);
}

// Must run before a comment is sent, because post takes the item id from here. An open reply
// dialog survives a new load, so shown_ and messageIds_ are refreshed for it to check against.
void AndroidCommentArea::fill(const JSONObject& record, const std::string& itemId, bool shown) {
    itemId_ = itemId;
    shown_ = shown;
    messageIds_.clear();
    JSONArray messages = record.getJSONArray(keys_.list);
    // Counts the messages only, not the replies under them: two messages with three replies each
    // show 2.
    count_->setText(texts_.countPrefix + std::to_string(messages.length()) + texts_.countSuffix);
    rows_->removeAllViews();
    for (int i = 0; i < messages.length(); ++i) {
        JSONObject m = messages.getJSONObject(i);
        std::string author = textOrEmpty(m, keys_.userName);
        std::string messageId = textOrEmpty(m, keys_.id);
        auto row = messageRow(m.getString(keys_.userId), author, m.getLong(keys_.time), textOrEmpty(m, keys_.body));
        // A feature without a replies key has plain comments: no tap, no nested rows, and no id
        // noted as answerable.
        if (keys_.replies.empty()) continue;
        messageIds_.insert(messageId);
        // The id and the author are captured by value because the handler runs long after this
        // loop has ended.
        row->setOnClickListener(
            delegateUtil::createOnClick({[this, messageId, author] { openReplyDialog(messageId, author); }}));
        JSONArray comments = m.getJSONArray(keys_.replies);
        for (int k = 0; k < comments.length(); ++k) {
            JSONObject c = comments.getJSONObject(k);
            std::string replier = textOrEmpty(c, "commentUserName");
            // A reply looks like any other row; its text is led by the name of the message's
            // author, whom it answers.
            auto crow = messageRow(c.getString("commentUserID"), replier, c.getLong("commentTime"),
                                   texts_.replyRowPrefix + author + texts_.nameEnd + textOrEmpty(c, "commentbody"));
            // Tapping a reply still answers the message above it: messageId is the parent's, and
            // only the name in the hint is the replier's.
            crow->setOnClickListener(
                delegateUtil::createOnClick({[this, messageId, replier] { openReplyDialog(messageId, replier); }}));
        }
    }
}

// Appends the line and the row to rows_ itself, so the order of calls is the order on screen. The
// row is returned only so that fill can attach a tap handler.
LinearLayoutPtr AndroidCommentArea::messageRow(const std::string& userId, const std::string& name, long long time,
                                              const std::string& text) {
    auto line = std::make_shared<View>();
    line->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, 1));
    line->setBackgroundColor(kCommentLine);
    rows_->addView(line);
    auto row = VMPlugin::createLinearLayout();
    row->setOrientation(LinearLayout::HORIZONTAL);
    row->setPadding(getDpValue(act_, 10), getDpValue(act_, 6), getDpValue(act_, 10), getDpValue(act_, 6));
    auto portrait = VMPlugin::createImageView();
    portrait->setLayoutParams(VMPlugin::createLinearLP(getDpValue(act_, 36), getDpValue(act_, 36)));
    portrait->setImageDrawable(images_.portrait);
    SmartImageView::loadImageUrl(portrait, userPortraitUrl(userId));
    row->addView(portrait);
    auto body = VMPlugin::createLinearLayout();
    body->setOrientation(LinearLayout::VERTICAL);
    auto head = VMPlugin::createLinearLayout();
    head->setOrientation(look_.timeUnderName ? LinearLayout::VERTICAL : LinearLayout::HORIZONTAL);
    auto author = VMPlugin::createTextView();
    // The blank is needed only when the time follows on the same line.
    author->setText(look_.timeUnderName ? name : name + " ");
    colourText(*author, look_.nameColour, look_.nameSize);
    head->addView(author);
    auto when = VMPlugin::createTextView();
    when->setText(formatTime(time, "MM-dd HH:mm"));
    when->setTextColor(kCommentGrey);
    head->addView(when);
    body->addView(head);
    auto content = VMPlugin::createTextView();
    content->setText(text);
    colourText(*content, look_.bodyColour, look_.bodySize);
    body->addView(content);
    row->addView(body);
    rows_->addView(row);
    return row;
}

void AndroidCommentArea::onSendClicked() {
    // While a request is under way a second tap does nothing, so the same text is not posted
    // twice.
    if (posts_.underWay()) return;
    std::string text = input_->getText();
    if (text.empty()) {
        toast(texts_.emptyMessage);
        return;
    }
    // The empty message id is not used: for a comment that is no reply, post sends itemId_
    // instead.
    post({false, text, "", ""});
}

// The last parameter is the text the dialog starts with; postEnded passes the failed reply here so
// that it need not be typed again.
void AndroidCommentArea::openReplyDialog(const std::string& messageId, const std::string& toName,
                                         const std::string& typed) {
    auto hint = texts_.replyHintPrefix + toName + texts_.nameEnd;
    showTextEntryDialog(texts_.replyTitle, hint, [this, messageId, toName](const std::string& text) {
        // Checked again on confirming, since a load may have run while the dialog was open: the
        // reply is dropped if the area is no longer shown or the message is gone from the record.
        if (posts_.underWay() || !shown_ || messageIds_.count(messageId) == 0) return;
        if (text.empty()) {
            toast(texts_.emptyReply);
            return;
        }
        post({true, text, messageId, toName});
    }, typed);
}

void AndroidCommentArea::post(const Post& post) {
    if (act_) act_->getSystemService().hideSoftInputFromWindow();
    auto task = newItemTask(function_, action::kEdit);
    // The names follow the record's fields, where entries under a message are comments: answering
    // a message posts kComment, while a new entry on the item itself posts kReply.
    task->addPostParam("opinion", post.reply ? opinion::kComment : opinion::kReply);
    task->addPostParam("replyBody", post.text);
    for (auto& [key, value] : texts_.extraFields) task->addPostParam(key, value);
    // extraFields go with every post, replyFields only with an answer to a message.
    if (post.reply)
        for (auto& [key, value] : texts_.replyFields) task->addPostParam(key, value);
    // The same key carries different ids: the message's for a reply, the record's for a new
    // comment.
    task->addPostParam("itemid", post.reply ? post.messageId : itemId_);
    // Progress is shown by the task or by the dialog of getProgressBar, not both. With
    // progressOnTask set, a new comment uses the task's; a reply uses the dialog in either case.
    bool onTask = texts_.progressOnTask && !post.reply;
    SendLook look{.progressText = onTask ? texts_.progressTitle : std::string(), .busy = onTask};
    // The callback keeps its own copy of the post, as the reference may be gone when the request
    // ends. If nothing was started, the method returns before opening a progress dialog.
    if (!posts_.start(*task, view_, cmd::kMessageDone, AtEnd::StayOpen, look, [this, post](bool ok) { postEnded(post, ok); })) return;
    if (!onTask) getProgressBar();
}

void AndroidCommentArea::postEnded(const Post& post, bool succeeded) {
    // progress_ is null when the task showed the progress itself.
    if (progress_) progress_->dismiss();
    progress_ = nullptr;
    if (!succeeded) {
        // A failed comment needs no such step, because its text is still in the input field.
        if (post.reply) openReplyDialog(post.messageId, post.toName, post.text);
        return;
    }
    // A sent reply leaves the input line alone, so a comment half typed there is kept.
    if (post.reply) return;
    // The text goes first: changing it can fire the listener, which shows the send button and
    // hides the count, and the two lines below put that right.
    input_->setText("");
    send_->setVisibility(GONE);
    count_->setVisibility(VISIBLE);
}

void AndroidCommentArea::getProgressBar() {
    auto b = VMPlugin::createAlertDialogBuilder();
    b->setTitle(texts_.progressTitle);
    b->setView(std::make_shared<ProgressBar>());
    auto dialog = b->create();
    // A touch beside the dialog does not close it; the handle kept in progress_ lets postEnded do
    // so.
    dialog->setCanceledOnTouchOutside(false);
    dialog->show();
    progress_ = dialog;
}

}  // namespace vm::common::approval
