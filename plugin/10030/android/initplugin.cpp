/*
 * Shows one minutes record on Android in one of three contents: the loading text, the draft form
 * or the reading panel. doColumnView builds them all up front and sets a delegate through which
 * the record comes to showResult. That keeps the item id and tab for the later requests, lets
 * viewFor choose the content and fills only the chosen one. Publishing, deleting and archiving
 * share send_, so while one runs the others' taps do nothing, and each asks for confirmation
 * first.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/android/ScreenFilter.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace meeting = vm::common::meeting;
using meeting::Role;

namespace plugin_10030 {

namespace {
// Every caption of the detail ends in blanks that set its value off.
const char* kCaptionEnd = "    ";
const Color kCaption = Color::fromHex("888888");

// The reading panel's rows, top to bottom: caption, the record key of the value and whether
// the key names people (a JSON null, read as "null", shows as nothing).
enum ReadingRowIndex { kTopic, kSummary, kDecision, kTime, kAddress, kHost, kRecorder, kParticipants, kAbsentees, kTo };
// Rows are found by index: ReadingRowIndex, this table, readingRows_ and readingValues_ have to
// keep the same order.
struct ReadingRowSpec {
    const char* caption;
    const char* key;
    bool names;
};
const ReadingRowSpec kReadingRows[] = {
    {meeting::kTopicCaption, "title", false},       {meeting::kSummaryCaption, "meetingSummary", false},
    {meeting::kDecisionCaption, "meetingDecision", false}, {meeting::kTimeCaption, "time", false},
    {meeting::kAddressCaption, "address", false},   {"会议主持", "compereName", true},
    {"会议记录", "recorderName", true},              {"参与人员", "participantsName", true},
    {"缺席人员", "absentName", true},                {"发送到", "toUserName", true},
};

// The view a record calls for, by its tab and published state compared as texts.
enum class Shown { None, Draft, Reading, ReadingWithArchive };
// Tab "0" depends on the state: "0" is a draft, "1" published minutes that can be archived, and
// another text such as "2" shows nothing. Tabs "1" and "2" ignore the state, and an unknown tab
// gives None.
Shown viewFor(const std::string& tab, const std::string& state) {
    if (tab == "0") return state == "0" ? Shown::Draft : state == "1" ? Shown::ReadingWithArchive : Shown::None;
    if (tab == "1") return Shown::ReadingWithArchive;
    if (tab == "2") return Shown::Reading;
    return Shown::None;
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(common::server::kMeeting);
    loading_ = VMPlugin::createTextView();
    loading_->setText("正在加载数据...");
    loading_->setGravity(gravity::CENTER);
    view->getContentView()->addView(loading_, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));

    // Built before the record is known, since showResult can only fill a form whose rows exist.
    draft_ = form_.build(act, {.hints = false, .captionEnd = kCaptionEnd, .checkTime = true},
                         {VMPlugin::pluginImage("arrows.png"), VMPlugin::pluginImage("addHost.png")}, common::now(),
                         [this] { getDateAndTime(); });
    form_.addButtons({"删除", Color::fromHex("E13C3C"), [this] { onDeleteClick(); }},
                     {"发布", Color::fromHex("33B5E5"), [this] { onSendClick(); }});
    buildReadingPanel();

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(*view);
    auto titleBar = view->getTitleBar();
    titleBar->title()->setText("会议纪要详情");
    titleBar->right()->setText("归档");
    // Hidden until showResult finds minutes that can be archived, so the tap cannot come before
    // itemId_ and tab_ are set.
    titleBar->right()->setVisibility(GONE);
    titleBar->right()->setOnClickListener(delegateUtil::createOnClick({[this] { onArchiveClick(); }}));
    return view;
}

void InitPlugin::buildReadingPanel() {
    reading_ = VMPlugin::createScrollView();
    reading_->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto rows = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    reading_->addView(rows);
    int pad = common::getDpValue(act_, 10);
    for (auto& spec : kReadingRows) {
        auto row = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
        row->setPadding(pad, pad / 2, pad, pad / 2);
        auto caption = common::sizedText(16);
        caption->setText(std::string(spec.caption) + kCaptionEnd);
        caption->setTextColor(kCaption);
        row->addView(caption, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
        auto value = common::sizedText(16);
        row->addView(value, common::weighted());
        rows->addView(row);
        readingRows_.push_back(row);
        readingValues_.push_back(value);
    }
}

void InitPlugin::createFilter(FunctionEmptyView& cv) {
    common::installScreenFilter(
        cv, {.sends = {&send_}, .onPicked = [this](const CommandParam& p1, const Intent* p2) { form_.onPickerResult(p1, p2); }});
}

void InitPlugin::getDateAndTime() { form_.openDateTime(); }

// Puts a single view into the content area; a null one brings back the loading text. The members
// keep hold of the views taken out, so any of them can be shown again.
void InitPlugin::showView(const ViewPtr& view) {
    auto content = view_->getContentView();
    content->removeAllViews();
    if (view) content->addView(view);
    else content->addView(loading_);
}

void InitPlugin::showResult(JSONObject& r) {
    // Kept before the view is chosen, as the publish, delete and archive requests take the id from
    // here and not from the record.
    itemId_ = common::textOrEmpty(r, "itemid");
    tab_ = r.getString("pcatid");
    Shown shown = viewFor(tab_, r.getString("meetingstatus"));
    // Set on each record, so the button of an earlier one does not stay.
    view_->getTitleBar()->right()->setVisibility(shown == Shown::ReadingWithArchive ? VISIBLE : GONE);
    if (shown == Shown::None) {
        showView(nullptr);
        return;
    }
    if (shown == Shown::Draft) {
        form_.fill(r);
        showView(draft_);
        return;
    }
    fillReadingPanel(r);
    showView(reading_);
}

// Fills every row from the table and decides anew which ones show, so a row hidden for one record
// returns for the next.
void InitPlugin::fillReadingPanel(const JSONObject& r) {
    for (std::size_t i = 0; i < readingRows_.size(); ++i) {
        const ReadingRowSpec& spec = kReadingRows[i];
        std::string value = r.getString(spec.key);
        // Only name rows drop the word: a null compereName gives an empty value, while a title
        // that reads "null" is shown.
        if (spec.names && value == "null") value.clear();
        if (i == kTime) {
            // getLong is called only on a text that is a whole number; a time of "" or "soon"
            // leaves the row with an empty value.
            std::string seconds = common::textOrEmpty(r, spec.key);
            value = common::isInteger(seconds) ? common::formatTime(r.getLong(spec.key), "yyyy-MM-dd HH:mm") : "";
        }
        if (i == kTopic || i == kSummary || i == kDecision) VMPlugin::setViewText(readingValues_[i], value);
        else readingValues_[i]->setText(value);
        // Tested after the clearing above, so a null absentName hides its row; a null recorderName
        // keeps its caption with nothing beside it.
        bool out = (i == kSummary || i == kAbsentees) && value.empty();
        readingRows_[i]->setVisibility(out ? GONE : VISIBLE);
    }
}

// ---- requests

void InitPlugin::onSendClick() {
    if (send_.underWay()) return;
    if (auto failure = form_.firstFailedCheck()) {
        common::toast(*failure);
        return;
    }
    common::showConfirmDialog("确定提交吗？", [this] {
        // The draft's item id goes along with kAdd, so the request names the draft it publishes.
        // The form is read here, after the confirmation.
        send_.post(common::server::kMeeting, common::action::kAdd,
                   meeting::publishFields(form_.fields(), false, vm::sim::Os::Android, itemId_), view_,
                   common::cmd::kPublishDone, common::AtEnd::CloseOnSuccess,
                   {.progressTitle = "提示", .progressText = "发送中……"});
    });
}

// The end of a deletion or an archive closes the screen whatever the outcome; one that went
// through says so first (a failure the host has toasted already).
void InitPlugin::onDeleteClick() {
    if (send_.underWay()) return;
    common::showConfirmDialog("确定删除吗？", [this] {
        // Only the id is sent, nothing from the form.
        send_.post(common::server::kMeeting, common::action::kDelete, {{"itemid", itemId_}}, view_,
                   common::cmd::kDraftDone, common::AtEnd::CloseAlways, {.successToast = "删除成功！", .busy = false});
    });
}

void InitPlugin::onArchiveClick() {
    if (send_.underWay()) return;
    common::showConfirmDialog("确定归档吗？", [this] {
        // tab_ is "0" or "1" here, the two tabs for which viewFor offers the button.
        send_.post(common::server::kMeeting, common::action::kEdit,
                   meeting::archiveFields(itemId_, tab_, vm::sim::Os::Android), view_, common::cmd::kArchiveDone,
                   common::AtEnd::CloseAlways, {.successToast = "归档成功！", .busy = false});
    });
}

}  // namespace plugin_10030
