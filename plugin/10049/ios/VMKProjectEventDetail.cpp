/*
 * Shows one event on iOS with its messages, and lets the user write a message or answer one.
 * viewDidLoad builds the controls without values and asks for the record; updateDataViews then
 * takes the item data into detailData, fills the rows, rebuilds the message list and lays out the
 * page. Both a notification about the event function and the end of a send lead back to
 * reloadData, so new content appears through loading and not through local edits.
 */
#include "ios/VMKProjectEventDetail.h"

#include <algorithm>

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/ios/RequestCompletion.h"
#include "common/progressevents/EventRecord.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;
namespace events = vm::common::progressevents;

namespace plugin_10049 {

namespace {
const common::MessageBarTexts kMessageBar{.hint = "我来说两句：", .caption = "评论", .send = "发表"};
constexpr double kRowWidth = 300;
constexpr double kRowHeight = 40;
constexpr double kValueWidth = 220;
constexpr double kReplyIndent = 20;
const Font kFont{15, false};

// The height of a label's text at its width, never less than one line.
double lineHeight(const Label& label) { return std::max(20.0, heightForText(label.text(), label.font(), label.frame().width)); }
}  // namespace

void VMKProjectEventDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kProgressEvent);
}

// This value comes from outside and not from the record. applyData reads it to decide on the edit
// button, so it has to be set before the record is shown.
void VMKProjectEventDetail::setIsEnd(const vm::Json& value) { isEnd = value; }

std::string VMKProjectEventDetail::checkWeekDay(const std::string& digit) {
    // The digit is what "%w" yields, "0" for Sunday up to "6" for Saturday. Anything else, such as
    // "" or "12", gives an empty name, so weekdayName only gets numbers from 0 to 6.
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '6') return {};
    return common::weekdayName(digit[0] - '0', vm::sim::Os::Ios);
}

ViewPtr VMKProjectEventDetail::addRow(const char* caption) {
    // The row starts at y 0; layoutRows gives it its real place and height.
    auto row = common::addRowPanel(*scroll_, Rect{10, 0, kRowWidth, kRowHeight});
    common::addLabel(*row, Rect{10, 10, 65, 20}, caption, kFont)->setTextColor(colors::gray());
    return row;
}

LabelPtr VMKProjectEventDetail::addValue(View& row, double x) {
    auto label = common::addLabel(row, Rect{x, 10, kValueWidth, 20}, "", kFont);
    label->setTextColor(colors::darkGray());
    return label;
}

void VMKProjectEventDetail::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    scroll_ = ScrollView::create(Rect{0, topY(), vmViewWidth(), vmViewHeight()});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    view()->addSubview(scroll_);
    checked_ = VMPlugin::pluginImage("checked.png");
    unChecked_ = VMPlugin::pluginImage("unChecked.png");

    subjectRow_ = addRow("主题：");
    subject_ = addValue(*subjectRow_);
    subject_->setNumberOfLines(0);
    timeRow_ = addRow("时间");
    date_ = common::addLabel(*timeRow_, Rect{75, 10, 95, 20}, "", kFont);
    weekday_ = common::addLabel(*timeRow_, Rect{170, 10, 55, 20}, "", kFont);
    time_ = common::addLabel(*timeRow_, Rect{230, 10, 60, 20}, "", kFont);
    placeRow_ = addRow("地点");
    place_ = addValue(*placeRow_);
    milestoneRow_ = addRow("里程碑");
    milestone_ = ImageView::create(Rect{75, 11, 18, 18});
    milestoneRow_->addSubview(milestone_);
    personRow_ = addRow("负责人");
    person_ = addValue(*personRow_);
    contentRow_ = addRow("内容描述：");
    content_ = addValue(*contentRow_, 85);
    content_->setNumberOfLines(0);

    bar_ = std::make_unique<common::IosMessageBar>(*scroll_, Rect{10, 0, kRowWidth, 50}, kMessageBar,
                                                   VMPlugin::pluginImage("commentImage.png"),
                                                   [this] { onAddReplyClicked(); },
                                                   [this] { doConfirmVacationMessageClick(); });
    bar_->setCount("0");
    // The list starts with no height and has to exist before the first layoutRows, which reads its
    // frame.
    messages_ = View::create(Rect{10, 0, kRowWidth, 0});
    scroll_->addSubview(messages_);
    scroll_->addTapGesture([this] { onDismissKeyBord(); });

    // The reply bar stands at the foot of the screen while a message is answered.
    replyBar_ = View::create(Rect{0, topY() + vmViewHeight() - 50, vmViewWidth(), 50});
    replyBar_->setBackgroundColor(colorWithHexString("EEEEEE"));
    replyBar_->setHidden(true);
    replyInput_ = TextView::create(Rect{10, 5, vmViewWidth() - 85, 40});
    replyInput_->setBorder(1, colors::lightGray());
    replyInput_->setFont(kFont);
    // The hint is a label lying inside the text area, so it has to be shown or hidden by hand
    // whenever the text changes.
    replyInput_->didChange = [this] { showReplyHint(); };
    replyHint_ = common::addLabel(*replyInput_, Rect{5, 10, vmViewWidth() - 95, 20}, "", kFont);
    replyHint_->setTextColor(colors::lightGray());
    replyBar_->addSubview(replyInput_);
    auto send = Button::create(Rect{vmViewWidth() - 65, 10, 55, 30});
    send->setTitle("发表");
    send->setBackgroundColor(colorWithHexString("33B5E5"));
    send->addTarget([this] { doConfirmVacationCommentClick(); });
    replyBar_->addSubview(send);
    // The bar is added to the screen and not to the scroll container, so it stays put while the
    // page scrolls, and it is added later, so it lies on top.
    view()->addSubview(replyBar_);

    // The new event form notifies under this same function name when it closes, which makes an
    // open detail screen load again.
    observeNotification(common::server::kProgressEvent, [this] { newProjectEventBasice(); });
    // Places the rows once without values, so the page has its shape before the record arrives.
    layoutRows();
    reloadData(true);
}

void VMKProjectEventDetail::newProjectEventBasice() { reloadData(true); }

void VMKProjectEventDetail::updateDataViews() {
    detailData = getItemDetailData();
    // The rows are filled before the list, because showCommentMessageListView ends in layoutRows,
    // which measures the subject and content texts set here.
    applyData();
    showCommentMessageListView();
}

void VMKProjectEventDetail::applyData() {
    subject_->setText(stringForKey(detailData, "evolveName"));
    long long moment = integerForKey(detailData, "evolveTime");
    date_->setText(common::formatTime(moment, "%Y-%m-%d"));
    // One moment feeds three labels. For a Monday at 09:05, "%w" gives "1", which checkWeekDay
    // turns into the day's name, and the time label shows "09:05".
    weekday_->setText(checkWeekDay(common::formatTime(moment, "%w")));
    time_->setText(common::formatTime(moment, "%H:%M"));
    place_->setText(stringForKey(detailData, "address"));
    std::string flag = stringForKey(detailData, "isMilestone");
    // The flag is compared as text; a value that is neither "1" nor "0", such as a missing one,
    // leaves the picture empty.
    milestone_->setImage(flag == "1" ? checked_ : flag == "0" ? unChecked_ : nullptr);
    person_->setText(stringForKey(detailData, "mainUserName"));
    content_->setText(stringForKey(detailData, "remarks"));
    bar_->setCount(stringForKey(detailData, "replyToal"));

    // The person in charge edits the event while the project is open.
    if (events::iosProjectOpen(isEnd) && integerForKey(detailData, "isMain") == 1) {
        auto edit = addRightBarButton(-1);
        edit->setTitle("编辑");
        edit->addTarget([this] { onEditClick(); });
    } else {
        // Takes away a button that an earlier load may have put there.
        navigationBar().setRightButton(nullptr);
    }
}

void VMKProjectEventDetail::showCommentMessageListView() {
    // Without this the blocks of the last load would stay under the new ones.
    messages_->removeAllChildren();
    double y = 0;
    vm::Json entries = objectForKey(detailData, "itemList");
    // If the list is not an array, no blocks are made and the list keeps a height of 0; entries
    // that are not objects are skipped.
    if (entries.is_array())
        for (const auto& message : entries)
            if (message.is_object()) showCommentMessageLabel(message, y);
    // The y of 0 is provisional; layoutRows moves the list below the message bar and uses the
    // height set here for the scroll area.
    messages_->setFrame(Rect{10, 0, kRowWidth, y});
    layoutRows();
}

void VMKProjectEventDetail::showCommentMessageLabel(const vm::Json& message, double& y) {
    auto block = View::create(Rect{0, y, kRowWidth, 0});
    std::string messageId = stringForKey(message, "messageid");
    std::string author = stringForKey(message, "messageUserName");
    auto name = common::addLabel(*block, Rect{0, 5, 0, 20}, author + "：", kFont);
    // The name gets its own width, up to half the row: a 60-point name leaves 240 points for the
    // message, and a long one stops at 150.
    double nameWidth = std::min(kRowWidth / 2, sizeWithFont_constrainedToSize(name->text(), kFont, Size{kRowWidth, 20}).width);
    name->setFrame(Rect{0, 5, nameWidth, 20});
    name->setTextColor(colorWithHexString("33B5E5"));
    // The id and the author are captured as copies, because the tap comes long after the message
    // entry has gone out of scope.
    name->addTapGesture([this, messageId, author] { onMessageTapClicked(messageId, author); });
    auto body = common::addLabel(*block, Rect{nameWidth, 5, kRowWidth - nameWidth, 20}, stringForKey(message, "messageBody"), kFont);
    body->setNumberOfLines(0);
    // lineHeight wraps the text at the label's present width, so the width has to be set before
    // measuring.
    double h = lineHeight(*body);
    body->setFrame(Rect{nameWidth, 5, kRowWidth - nameWidth, h});
    // The running bottom edge inside the block. With a message 40 points high it is 45; a 20-point
    // reply takes it to 45 + 3 + 20 = 68, and the block ends up 73 high.
    double inner = 5 + h;
    vm::Json replies = objectForKey(message, "commentlist");
    if (replies.is_array()) {
        for (const auto& reply : replies) {
            if (!reply.is_object()) continue;
            auto line = common::addLabel(*block, Rect{kReplyIndent, inner + 3, kRowWidth - kReplyIndent, 20},
                                         stringForKey(reply, "commentUserName") + ": " + stringForKey(reply, "commentbody"),
                                         systemFontOfSize(14));
            line->setNumberOfLines(0);
            line->setTextColor(colors::darkGray());
            double lh = lineHeight(*line);
            line->setFrame(Rect{kReplyIndent, inner + 3, kRowWidth - kReplyIndent, lh});
            inner += 3 + lh;
        }
    }
    block->setFrame(Rect{0, y, kRowWidth, inner + 5});
    messages_->addSubview(block);
    // y is the caller's variable, so the next message starts right below this block.
    y += inner + 5;
}

void VMKProjectEventDetail::layoutRows() {
    // The subject and the content grow with their texts; everything below moves down.
    double y = 10;
    for (auto& row : {subjectRow_, timeRow_, placeRow_, milestoneRow_, personRow_, contentRow_}) {
        double h = kRowHeight;
        // Only the subject and the content have a label that grows; the other rows get null here
        // and keep 40 points.
        Label* grown = row == subjectRow_ ? subject_.get() : row == contentRow_ ? content_.get() : nullptr;
        if (grown) {
            double textHeight = lineHeight(*grown);
            Rect f = grown->frame();
            f.height = textHeight;
            grown->setFrame(f);
            // The 20 points are the 10 above and below the text: one line of 20 keeps the row at
            // 40, while a text of 60 makes it 80.
            h = std::max(kRowHeight, textHeight + 20);
        }
        row->setFrame(Rect{10, y, kRowWidth, h});
        y += h;
    }
    // With six rows of 40 points y is 250 here, so the bar stands at 260, and a bar 50 points high
    // puts the list at 315.
    y += 10;
    Rect bar = bar_->view()->frame();
    bar.y = y;
    bar_->view()->setFrame(bar);
    y += bar.height + 5;
    Rect list = messages_->frame();
    // Only the position changes; the height was set when the messages were built.
    list.y = y;
    messages_->setFrame(list);
    scroll_->setContentSize(Size{vmViewWidth(), y + list.height + 10});
}

void VMKProjectEventDetail::onEditClick() {
    vm::Json column{{"functionExt", common::fn::kProgressEventEditor},
                    {"function", 0},
                    {"contentId", objectForKey(detailData, "itemid")}};
    doVelmorController_columnJSON_titleText(0, column, "编辑动态");
}

void VMKProjectEventDetail::onAddReplyClicked() {
    // The bar moves up to the top of the screen, above the keyboard.
    scroll_->setContentOffset(std::max(0.0, bar_->view()->frame().y - 10));
}

void VMKProjectEventDetail::onDismissKeyBord() {
    // An unsent message is discarded; the reply bar goes.
    bar_->endWriting();
    // Undoes the scrolling of onAddReplyClicked by going back to the top of the page.
    scroll_->setContentOffset(0);
    replyInput_->resignFirstResponder();
    replyBar_->setHidden(true);
}

void VMKProjectEventDetail::onMessageTapClicked(const std::string& messageId, const std::string& author) {
    // This comes first because it hides the reply bar; called after the lines below, it would
    // close the bar just opened.
    onDismissKeyBord();
    replyMessageId_ = messageId;
    replyAuthor_ = author;
    replyInput_->setText("");
    // The hint names the author, so it has to be renewed for each tapped message even if the text
    // area was already empty.
    showReplyHint();
    replyBar_->setHidden(false);
    replyInput_->becomeFirstResponder();
}

void VMKProjectEventDetail::showReplyHint() {
    replyHint_->setText("回复" + replyAuthor_ + "：");
    replyHint_->setHidden(!replyInput_->text().empty());
}

// A message belongs to the event itself, so "itemid" is the event's id from the record.
void VMKProjectEventDetail::doConfirmVacationMessageClick() {
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kProgressEvent),
                            {{"itemid", stringForKey(detailData, "itemid")},
                             {"replyBody", bar_->text()},
                             {"opinion", common::opinion::kReply}});
}

// A reply uses the same request, but "itemid" holds the id of the answered message, as kept by
// onMessageTapClicked, and the opinion is the one for comments.
void VMKProjectEventDetail::doConfirmVacationCommentClick() {
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kProgressEvent),
                            {{"itemid", replyMessageId_},
                             {"replyBody", replyInput_->text()},
                             {"opinion", common::opinion::kComment}});
}

void VMKProjectEventDetail::confirmRequestFinished_request(bool finished, FormRequest& request) {
    hideProgress();
    // The record is loaded again whatever the outcome; a failure or a refusal keeps the input.
    reloadData(true);
    // onDismissKeyBord throws away the typed text, so it is handed over as a step to run at the
    // right outcome and not called here directly.
    common::finishItemRequest(*this, finished, request, common::kNetworkError, [this] { onDismissKeyBord(); });
}

}  // namespace plugin_10049
