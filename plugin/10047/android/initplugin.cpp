/*
 * Lists the progress events of one project and lets the user praise them. doColumnView sets up the
 * list, its title bar and the delegates; bindItemView then builds a row's views on first use and
 * refills them for each event. A praise tap works from the tag that the last binding left on the
 * control, sends a request and relies on the command filter to reload the list. Other taps use the
 * item data stored in the row holder.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/progressevents/EventRecord.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace events = vm::common::progressevents;

namespace plugin_10047 {

namespace {
// The row holder's objects, by position.
enum RowObject { kMark, kSubject, kDate, kName, kPraise, kReplies };

const Color kGrey = Color::fromHex("999999");

// A count beside its icon: " (" + count + ")" in grey.
TextViewPtr countText(Activity* act) {
    auto t = common::sizedText(13);
    t->setTextColor(kGrey);
    t->setCompoundDrawablePadding(common::getDpValue(act, 3));
    return t;
}

// Compound drawables are drawn at the bounds they already have, so the 16 dp square must be set
// before the icon is attached. A null icon skips that step and clears the left picture.
void setIcon(TextView& text, const DrawablePtr& icon, Activity* act) {
    if (icon) icon->setBounds(0, 0, common::getDpValue(act, 16), common::getDpValue(act, 16));
    text.setCompoundDrawables(icon, nullptr, nullptr, nullptr);
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject& json) {
    act_ = act;
    auto view = VMPlugin::createFunctionList();
    // A raw pointer beside the handle returned to the caller; onPraiseClicked needs it later to
    // tie its request to this list.
    view_ = view.get();
    view->setFunctionName(common::server::kProgressEvent);
    view->getListView()->setListMode(0);
    view->getListView()->setDivider(false);
    praiseImage_ = VMPlugin::pluginImage("praise.png");
    unPraiseImage_ = VMPlugin::pluginImage("unPraise.png");
    contentImage_ = VMPlugin::pluginImage("content.png");

    // The opening category is the project: the host loads its events, and a new event goes to it.
    long long project = json.getLong("category");
    auto bar = view->getTitleBar();
    bar->title()->setText("项目动态");
    bar->setRightAsAdd();
    bar->right()->setVisibility(VISIBLE);
    bar->right()->setOnClickListener(delegateUtil::createOnClick(
        {[act, project] { act->startFunctionActivity(0, common::fn::kNewProgressEvent, project, 0); }}));
    view->getListView()->setDelegate(delegateUtil::createFunctionListDelegate({
        [this](JSONObject& js, RowHolder& holder) { bindItemView(js, holder); },
        [this](RowHolder& holder) { onItemSelected(holder); },
    }));
    createFilter(view_);
    return view;
}

void InitPlugin::createFilter(FunctionListView* view) {
    view->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [view](int cmdId, const CommandParam&, const Intent*) {
            // kMessageDone is the command onPraiseClicked gives its request, so a finished praise
            // comes back here and fetches the new state and total.
            if (cmdId == common::cmd::kRefresh || cmdId == common::cmd::kMessageDone) view->reloadData(true);
            return 0;
        },
        [view](JSONObject& category) {
            // The button is only hidden here, not shown again: a later category without isEnd 1
            // leaves it as it is.
            if (category.getInt("isEnd") == 1) view->getTitleBar()->right()->setVisibility(GONE);
            return 0;
        },
    }));
}

void InitPlugin::bindItemView(JSONObject& js, RowHolder& holder) {
    RowObjects& parts = holder.getObjects();
    // An empty holder means a row that has not been built yet. A reused row skips this block and
    // only gets new values below, so whatever depends on the event has to be set after it.
    if (parts.isEmpty()) {
        auto row = holder.getLayout();
        row->setOrientation(LinearLayout::VERTICAL);
        int pad = common::getDpValue(act_, 10);
        row->setPadding(pad, common::getDpValue(act_, 8), pad, common::getDpValue(act_, 8));
        auto top = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
        auto mark = VMPlugin::createImageView();
        mark->setImageDrawable(VMPlugin::pluginImage("main.png"));
        int side = common::getDpValue(act_, 16);
        top->addView(mark, VMPlugin::createLinearLP(side, side));
        auto subject = common::sizedText(16);
        subject->setSingleLine(true);
        subject->setEllipsize(TruncateAt::End);
        top->addView(subject, common::weighted());
        auto date = common::sizedText(13);
        date->setTextColor(kGrey);
        top->addView(date);
        row->addView(top);

        auto bottom = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
        auto name = common::sizedText(14);
        bottom->addView(name, common::weighted());
        auto praise = countText(act_);
        TextView* praiseRaw = praise.get();
        // The handler is attached once per row and captures no event; it finds the current one in
        // the tag. The raw pointer is enough because the listener belongs to the very view it
        // points to.
        common::onClick(*praise, [this, praiseRaw] { onPraiseClicked(*praiseRaw); });
        bottom->addView(praise);
        auto replies = countText(act_);
        setIcon(*replies, contentImage_, act_);
        auto repliesLp = VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT);
        repliesLp->leftMargin = common::getDpValue(act_, 15);
        bottom->addView(replies, repliesLp);
        row->addView(bottom);
        // The order must match RowObject, since the views are fetched by position: mark is 0,
        // subject 1, up to replies at 5. Inserting a view in one place only would make getAs fetch
        // the wrong one.
        for (ViewPtr v : std::initializer_list<ViewPtr>{mark, subject, date, name, praise, replies}) parts.add(v);
    }
    parts.get(kMark)->setVisibility(js.getInt("isMilestone") == 1 ? VISIBLE : GONE);
    parts.getAs<TextView>(kSubject)->setText(js.getString("evolveName"));
    parts.getAs<TextView>(kDate)->setText(common::cut(common::formatTime(js.getLong("submitTime"), "yyyy-MM-dd HH:mm"), 1, 10));
    parts.getAs<TextView>(kName)->setText("负责人：" + js.getString("mainUserName"));
    // The praise control keeps the row's state and event with it until the next binding.
    auto praise = parts.getAs<TextView>(kPraise);
    int state = js.getInt("isPraise");
    // Any state other than 1 gets the unpraised picture, the same split onPraiseClicked uses when
    // it turns the state over.
    setIcon(*praise, state == 1 ? praiseImage_ : unPraiseImage_, act_);
    praise->setText(" (" + js.getString("praiseTotal") + ")");
    praise->setTag(vm::Json{{"state", state}, {"id", js.getLong("id")}});
    parts.getAs<TextView>(kReplies)->setText(" (" + js.getString("replyTotal") + ")");
    // onItemSelected reads the event's id from this data, so it has to be replaced at each
    // binding.
    holder.setItemData(js);
}

void InitPlugin::onPraiseClicked(TextView& praise) {
    vm::Json kept = praise.getTag();
    long long state = kept.value("state", 0LL);
    auto task = common::newItemTask(common::server::kProgressEvent, common::action::kEdit);
    task->addPostParam("opinion", events::praiseOpinion(state));
    task->addPostParam("itemid", kept.value("id", 0LL));
    task->setCommand(common::cmd::kMessageDone, 1, 1);
    task->setColumnView(view_);
    task->executeTask();
    // The next tap before the reload sends the opposite opinion.
    kept["state"] = state == 1 ? 0 : 1;
    // The tag changes without waiting for the answer, while picture and count stay until the
    // reload. With state 0, the first tap sends the opinion for 0 and stores 1; a second tap sends
    // the one for 1 and stores 0. The next binding overwrites the tag with the server's state.
    praise.setTag(kept);
}

void InitPlugin::onItemSelected(RowHolder& holder) {
    long long id = holder.getItemData().getLong("id");
    // Drops the locally stored detail before the detail screen opens, so that screen cannot start
    // from an old copy of the event.
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kProgressEvent, id);
    // The third argument is the category and the fourth the item: here no category and the event's
    // id, for the add button the project and 0.
    act_->startFunctionActivity(0, common::fn::kProgressEventDetail, 0, id);
}

}  // namespace plugin_10047
