/*
 * Builds the Android detail screen of one application and sends the approver's decision on it.
 * doColumnView creates the views empty, and showResult fills them whenever the detail delegate
 * hands over a record. showResult also ties the two buttons to that record's id, so a tap passes
 * the id to decide, which posts the edit through decision_. The command filter receives the
 * completion command, lets decision_ finish and reloads the record.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/FunctionIds.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/application/ApplicationCodes.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace application = vm::common::application;

namespace plugin_10010 {

namespace {
// The completion command of a decision.
constexpr int kDecided = common::cmd::kSignInDone;

TextViewPtr text(double size, std::uint32_t colour = 0xFF333333u) {
    auto t = common::sizedText(size);
    t->setTextColor(colour);
    return t;
}

// The bottom margin is 0, so two stacked views stand one margin of 10 dp apart rather than two.
LayoutParamsPtr spaced(Activity* act) {
    auto lp = VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT);
    int m = common::getDpValue(act, 10);
    lp->setMargins(m, m, m, 0);
    return lp;
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    // view_ is a plain pointer and owns nothing; the returned handle keeps the view alive. decide
    // needs the pointer later to post on behalf of this view.
    view_ = view.get();
    view->setFunctionName(common::server::kApplication);
    view->addLocalId(0);
    // The handler captures this, so the plugin object has to live as long as the view can deliver
    // records.
    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& record) { showResult(record); }}));
    view->getTitleBar()->title()->setText("流程审批详情");

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto page = common::linearLayout(LinearLayout::VERTICAL);
    scroll->addView(page, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    auto header = common::linearLayout(LinearLayout::HORIZONTAL);
    header->setGravity(gravity::CENTER_VERTICAL);
    portrait_ = VMPlugin::createImageView();
    portrait_->setScaleType(2);
    int side = common::getDpValue(act, 50);
    header->addView(portrait_, VMPlugin::createLinearLP(side, side));
    auto lines = common::linearLayout(LinearLayout::VERTICAL);
    lines->setPadding(common::getDpValue(act, 10), 0, 0, 0);
    title_ = text(17);
    title_->setBold(true);
    lines->addView(title_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    proposer_ = text(14, 0xFF999999u);
    lines->addView(proposer_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    header->addView(lines, common::weighted());
    page->addView(header, spaced(act));

    body_ = text(15);
    page->addView(body_, spaced(act));
    priority_ = text(15, 0xFF666666u);
    // The caption is fixed. showResult changes only the image beside it.
    priority_->setText("优先级：");
    page->addView(priority_, spaced(act));

    boxes_ = common::linearLayout(LinearLayout::VERTICAL);
    page->addView(boxes_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    panel_ = common::linearLayout(LinearLayout::VERTICAL);
    // The panel stays hidden until a record shows that it is the logged-in user's turn, so no
    // decision can be tapped before a record is there.
    panel_->setVisibility(GONE);
    opinion_ = VMPlugin::createEditText();
    opinion_->setHint("批复意见");
    opinion_->setLines(4);
    opinion_->setGravity(gravity::TOP);
    opinion_->setTextSize(15);
    panel_->addView(opinion_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto buttons = common::linearLayout(LinearLayout::HORIZONTAL);
    disagree_ = VMPlugin::createButton();
    disagree_->setText("不同意");
    buttons->addView(disagree_, common::weighted());
    agree_ = VMPlugin::createButton();
    agree_->setText("同意");
    buttons->addView(agree_, common::weighted());
    panel_->addView(buttons, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    page->addView(panel_, spaced(act));

    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    FunctionEmptyView* target = &view;
    view.setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this, target](int cmdId, const CommandParam& param1, const Intent*) {
            // The record loads again at the end of a decision, whatever the outcome, and at the
            // command also where it ends no decision of this screen.
            decision_.complete(cmdId, param1);
            if (cmdId == kDecided) target->reloadData(true);
            return 0;
        },
        nullptr,
    }));
}

void InitPlugin::showResult(JSONObject& record) {
    // title_ is null until doColumnView has run, and stands here for all the views filled below.
    if (!title_) return;
    SmartImageView::loadImageUrl(portrait_, common::userPortraitUrl(record.getString("proposerID")));
    title_->setText(record.getString("title"));
    proposer_->setText(record.getString("proposerName") + "  " +
                       common::formatTime(record.getLong("time"), "yyyy-MM-dd HH:mm"));
    body_->setText(record.getString("body"));
    // The slots run left, top, right, bottom, so the priority image stands to the right of the
    // caption.
    priority_->setCompoundDrawables(
        nullptr, nullptr, VMPlugin::pluginImage(application::androidDetailPriorityImage(record.getLong("priority"))),
        nullptr);

    // The boxes are made anew for each record. Without the clearing, the reload after a decision
    // would append the earlier replies a second time.
    boxes_->removeAllViews();
    JSONArray replies = record.getJSONArray("replylist");
    for (int i = 0; i < replies.length(); ++i) {
        JSONObject entry = replies.getJSONObject(i);
        auto box = common::linearLayout(LinearLayout::VERTICAL);
        box->setBackgroundColor(0xFFFFFFFFu);
        int pad = common::getDpValue(act_, 10);
        box->setPadding(pad, pad, pad, pad);
        // A braced list needs one element type. The other lines are std::string already, so the
        // bare caption is wrapped to match them.
        for (const std::string& line :
             {"状  态：" + application::replyStatusWord(vm::Json(entry.getString("replystatus")), vm::sim::Os::Android),
              "审批人：" + entry.getString("approverName"), "批复意见：" + entry.getString("replyBody"),
              std::string("留言：")}) {
            auto t = text(15, 0xFF666666u);
            t->setText(line);
            box->addView(t, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
        }
        boxes_->addView(box, spaced(act_));
    }

    long long self = VMPlugin::createDBUtil()->getLoginInfo().getLong("userid");
    // The ids are compared as text: a user id of 57 becomes "57" and matches a "nowapproverID" of
    // "57". A record without that key is nobody's turn, and the panel stays hidden.
    bool current = record.has("nowapproverID") && record.getString("nowapproverID") == std::to_string(self);
    panel_->setVisibility(current ? VISIBLE : GONE);
    long long itemId = record.getLong("itemid");
    // itemId is copied into the handlers because record is only a reference for the length of this
    // call. Each new record sets both listeners again, so a tap always sends the id of the record
    // on screen.
    disagree_->setOnClickListener(delegateUtil::createOnClick({[this, itemId] { decide(itemId, common::opinion::kNo); }}));
    agree_->setOnClickListener(delegateUtil::createOnClick({[this, itemId] { decide(itemId, common::opinion::kYes); }}));
}

// One decision at a time: a tap while one is under way sends nothing. The screen stays open
// after it, whatever its outcome.
void InitPlugin::decide(long long itemId, const char* opinion) {
    // The opinion is read from the field at the moment of the tap. showResult never writes to that
    // field, so typed text is still there after a reload.
    decision_.post(common::server::kApplication, common::action::kEdit,
                   {{"itemid", std::to_string(itemId)}, {"opinion", opinion}, {"replyBody", opinion_->getText()}}, view_,
                   kDecided, common::AtEnd::StayOpen, {.progressTitle = "提示", .progressText = "提交批复意见"});
}

}  // namespace plugin_10010
