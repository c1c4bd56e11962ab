/*
 * Shows one event on Android with a message area below its rows. doColumnView builds the controls
 * without values and registers two callbacks: the detail delegate, which passes a loaded record to
 * showResult, and a command filter, which reloads the record after a finished message or a
 * refresh. The event's values are filled in showResult alone, so a change becomes visible through
 * a new load. The edit button depends on the record too, both for being shown and for the id it
 * opens.
 */
#include "android/initplugin.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/progressevents/EventRecord.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace events = vm::common::progressevents;

namespace plugin_10049 {

namespace {
// The approval details' comment texts; "category" goes out on a reply alone.
const approval::CommentAreaTexts kCommentTexts{.replyFields = {{"category", "0"}}};

const Color kWhite = Color::fromHex("FFFFFF");
const Color kLine = Color::fromHex("DDDDDD");
const Color kText = Color::fromHex("666666");
const Color kHint = Color::fromHex("999999");

// A white block of rows in the page, set off from the one above.
LinearLayoutPtr addBlock(Activity* act, LinearLayout& page) {
    auto block = common::linearLayout(LinearLayout::VERTICAL);
    block->setBackgroundColor(kWhite);
    auto lp = VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT);
    lp->topMargin = common::getDpValue(act, 10);
    page.addView(block, lp);
    return block;
}

// The row is returned with only its caption in it; what the caller adds next stands beside the
// caption.
LinearLayoutPtr addRow(Activity* act, LinearLayout& block, const std::string& caption) {
    auto row = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
    int pad = common::getDpValue(act, 10);
    row->setPadding(pad, pad, pad, pad);
    auto label = common::sizedText(15);
    label->setText(caption);
    label->setTextColor(kHint);
    row->addView(label);
    block.addView(row);
    return row;
}

TextViewPtr addValue(LinearLayout& row) {
    auto value = common::sizedText(15);
    value->setTextColor(kText);
    row.addView(value, common::weighted());
    return value;
}

void addSeparator(LinearLayout& block) {
    auto line = std::make_shared<View>();
    // The height of 1 is a single raw pixel, not converted through getDpValue like the margins and
    // paddings.
    line->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, 1));
    line->setBackgroundColor(kLine);
    block.addView(line);
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    // A plain pointer that does not keep the view alive; the returned ColumnViewPtr does that, so
    // view_ may be used only while the host holds the view.
    view_ = view.get();
    view->setFunctionName(common::server::kProgressEvent);
    checked_ = VMPlugin::pluginImage("checked.png");
    unChecked_ = VMPlugin::pluginImage("unChecked.png");

    auto scroll = VMPlugin::createScrollView();
    scroll->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto page = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    page->setBackgroundColor(Color::fromHex("EEEEEE"));
    // The calls nest from the inside out: a new block, a captioned row in it, and the value in
    // that row. The subject has a block to itself, while time and place share the next one.
    subject_ = addValue(*addRow(act, *addBlock(act, *page), "主题："));
    auto moment = addBlock(act, *page);
    time_ = addValue(*addRow(act, *moment, "时间  "));
    addSeparator(*moment);
    place_ = addValue(*addRow(act, *moment, "地点："));
    auto owner = addBlock(act, *page);
    auto milestoneRow = addRow(act, *owner, "里程碑");
    milestone_ = VMPlugin::createImageView();
    int side = common::getDpValue(act, 18);
    milestoneRow->addView(milestone_, VMPlugin::createLinearLP(side, side));
    addSeparator(*owner);
    person_ = addValue(*addRow(act, *owner, "负责人"));
    auto contentBlock = addBlock(act, *page);
    content_ = common::sizedText(15);
    // Keeps the content area three lines high even when the text is shorter.
    content_->setMinLines(3);
    int pad = common::getDpValue(act, 10);
    content_->setPadding(pad, pad, pad, pad);
    contentBlock->addView(content_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    // The area is given act and view_, so view_ has to be set before this point.
    comments_ = std::make_unique<approval::AndroidCommentArea>(
        act, view_, common::server::kProgressEvent, kCommentTexts,
        approval::CommentAreaImages{VMPlugin::pluginImage("manHeadImg.png"), VMPlugin::pluginImage("commentImage1.png")},
        approval::CommentAreaKeys{.list = "itemList"});
    // The names of those who praised the event, between the message input and the messages.
    praiseLine_ = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
    praiseLine_->setPadding(pad, common::getDpValue(act, 6), pad, common::getDpValue(act, 6));
    auto praiseIcon = VMPlugin::createImageView();
    praiseIcon->setImageDrawable(VMPlugin::pluginImage("praise.png"));
    praiseLine_->addView(praiseIcon, VMPlugin::createLinearLP(common::getDpValue(act, 16), common::getDpValue(act, 16)));
    praiseNames_ = common::sizedText(14);
    praiseLine_->addView(praiseNames_, common::weighted());
    // Hidden until showResult finds names to put in it.
    praiseLine_->setVisibility(GONE);
    comments_->slot()->addView(praiseLine_);
    auto commentLp = VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT);
    commentLp->topMargin = common::getDpValue(act, 10);
    page->addView(comments_->view(), commentLp);
    scroll->addView(page);
    view->getContentView()->addView(scroll);

    auto bar = view->getTitleBar();
    bar->title()->setText("动态详情");
    bar->right()->setText("编辑");
    // The edit button stays hidden until a loaded record allows editing.
    bar->right()->setVisibility(GONE);
    bar->right()->setOnClickListener(delegateUtil::createOnClick({[this] { onEditClick(); }}));
    // The delegate is set before the view is returned, so a record loaded afterwards finds
    // showResult in place.
    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(view_);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView* cv) {
    cv->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this, cv](int cmdId, const CommandParam& param1, const Intent*) {
            // The end of a message or a reply closes its progress and keeps the typed text unless
            // it went through; the record loads again whatever the end.
            comments_->posts().complete(cmdId, param1);
            // Commands with other ids have gone through complete above but leave the record as it
            // is.
            if (cmdId == common::cmd::kMessageDone || cmdId == common::cmd::kRefresh) cv->reloadData(true);
            return 0;
        },
        nullptr,
    }));
}

void InitPlugin::showResult(JSONObject& r) {
    // The id is taken first, because the comment area below and a later tap on the edit button
    // both use it.
    itemId_ = common::textOrEmpty(r, "itemid");
    subject_->setText(r.getString("evolveName"));
    time_->setText(common::formatTime(r.getLong("evolveTime"), "yyyy-MM-dd HH:mm"));
    place_->setText(r.getString("address"));
    // Any value but 0 counts as a milestone here.
    milestone_->setImageDrawable(r.getInt("isMilestone") == 0 ? unChecked_ : checked_);
    person_->setText(r.getString("mainUserName"));
    std::string remarks = r.getString("remarks");
    // The word "null" as text counts as no content, so the user sees the grey placeholder instead;
    // the praise names below are tested in the same way.
    bool noContent = remarks.empty() || remarks == "null";
    content_->setText(noContent ? "事件详情：" : remarks);
    content_->setTextColor(noContent ? kHint : kText);
    // Decided anew for each record, so a reload can also take the button away.
    view_->getTitleBar()->right()->setVisibility(events::androidEditAllowed(r) ? VISIBLE : GONE);
    std::string praised = r.getString("praiseName");
    bool shown = !praised.empty() && praised != "null";
    // The two spaces set the names off from the icon. The text is set even when the line is then
    // hidden.
    praiseNames_->setText("  " + praised);
    praiseLine_->setVisibility(shown ? VISIBLE : GONE);
    comments_->fill(r, itemId_);
}

void InitPlugin::onEditClick() {
    // The id is kept as text, so "42" becomes 42 here; atoll gives 0 for a text that does not
    // begin with a number.
    long long id = std::atoll(itemId_.c_str());
    // The locally stored detail is deleted before the editor starts, so that the editor does not
    // find the old copy there.
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kProgressEvent, id);
    act_->startFunctionActivity(0, common::fn::kProgressEventEditor, 0, id);
}

}  // namespace plugin_10049
