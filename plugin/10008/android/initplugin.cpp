/*
 * Builds the Android application list and fills its rows. doColumnView sets up the list and gives
 * it a delegate that leads to bindItemView for drawing and to onItemSelected for taps. A holder
 * that arrives without objects gets its views from buildRow once; later bindings only rewrite
 * their contents. The order in which buildRow stores the views and the order of Part must
 * therefore agree, since binding finds each view by position. The row's JSON stays in the holder,
 * and a tap reads the id from there.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/application/ApplicationCodes.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace application = vm::common::application;

namespace plugin_10008 {

namespace {
// The row holder's objects, by position.
enum Part { kTitle, kPriority, kState, kBody, kCaption, kProposer, kTime };

constexpr std::uint32_t kAccent = 0xFF45BDE4u;

void buildRow(Activity* act, RowHolder& holder) {
    int pad = common::getDpValue(act, 10);
    auto card = common::linearLayout(LinearLayout::VERTICAL);
    card->setPadding(pad, pad, pad, pad);

    auto top = common::linearLayout(LinearLayout::HORIZONTAL);
    top->setGravity(gravity::CENTER_VERTICAL);
    auto title = common::sizedText(17);
    title->setBold(true);
    title->setSingleLine(true);
    title->setMaxEms(10);
    top->addView(title, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto priority = VMPlugin::createImageView();
    int icon = common::getDpValue(act, 16);
    top->addView(priority, VMPlugin::createLinearLP(icon, icon));
    // This empty layout takes the spare width of the line, which pushes the state picture to the
    // right edge while the priority icon stays next to the title.
    auto gap = common::linearLayout(LinearLayout::HORIZONTAL);
    top->addView(gap, common::weighted());
    auto state = VMPlugin::createImageView();
    top->addView(state, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    card->addView(top, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    auto body = common::sizedText(14);
    body->setTextColor(0xFF666666u);
    card->addView(body, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    auto bottom = common::linearLayout(LinearLayout::HORIZONTAL);
    bottom->setGravity(gravity::CENTER_VERTICAL);
    auto caption = common::sizedText(13);
    caption->setText("申请人：");
    caption->setTextColor(0xFF999999u);
    bottom->addView(caption, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto proposer = common::sizedText(13);
    proposer->setTextColor(kAccent);
    bottom->addView(proposer, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto time = common::sizedText(13);
    time->setTextColor(0xFF999999u);
    time->setGravity(gravity::RIGHT);
    bottom->addView(time, common::weighted());
    card->addView(bottom, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    holder.getLayout()->addView(card, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    // The list below must follow the order of Part exactly: getAs casts by position, so a view
    // added or moved here needs the same change in the enum.
    auto& o = holder.getObjects();
    for (ViewPtr v : std::initializer_list<ViewPtr>{title, priority, state, body, caption, proposer, time}) o.add(v);
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionList();
    // The row callback captures this plain pointer and not the owning one, so the delegate does
    // not itself keep the screen alive. The pointer is good only as long as the view exists.
    FunctionListView* list = view.get();
    view->setFunctionName(common::server::kApplication);
    view->setCategoryId(0);
    view->getListView()->setListMode(0);
    view->getTitleBar()->title()->setText("流程审批列表");
    auto add = view->getTitleBar()->right();
    view->getTitleBar()->setRightAsAdd();
    add->setVisibility(VISIBLE);
    add->setOnClickListener(delegateUtil::createOnClick(
        {[act] { act->startFunctionActivity(0, common::fn::kNewApplication, 0, 0); }}));
    view->getListView()->setDelegate(delegateUtil::createFunctionListDelegate({
        [act, list](JSONObject& js, RowHolder& holder) { bindItemView(act, *list, js, holder); },
        [act](RowHolder& holder) { onItemSelected(act, holder); },
    }));
    return view;
}

void InitPlugin::bindItemView(Activity* act, FunctionListView& view, JSONObject& js, RowHolder& holder) {
    // A recycled holder already has its views and skips the building. Everything that differs
    // between rows must therefore be set again below, or the previous row's value would show.
    if (holder.getObjects().isEmpty()) buildRow(act, holder);
    // onItemSelected has no other source for the application's id than the data stored here.
    holder.setItemData(js);
    auto& o = holder.getObjects();
    o.getAs<TextView>(kTitle)->setText(js.getString("title") + " ");
    o.getAs<ImageView>(kPriority)->setImageDrawable(
        VMPlugin::pluginImage(application::androidListPriorityImage(js.getLong("priority"))));
    o.getAs<ImageView>(kState)->setImageDrawable(
        VMPlugin::pluginImage(application::androidStateImage(js.getLong("applystatus"))));
    o.getAs<TextView>(kBody)->setText("     " + js.getString("body"));
    std::string name = js.getString("proposerName");
    // Set in both directions, because a recycled row may have been hidden for an application
    // without a proposer and now show one that has a name.
    int shown = name.empty() ? GONE : VISIBLE;
    o.get(kCaption)->setVisibility(shown);
    o.get(kProposer)->setVisibility(shown);
    o.getAs<TextView>(kProposer)->setText(name);
    // The pattern gives 16 characters, as in "2024-03-05 14:30". Counting from one, the date fills
    // 1 to 10, the blank is 11 and the time fills 12 to 16, which is what the two start and length
    // pairs below pick out. Changing the pattern means changing those numbers too.
    std::string when = common::formatTime(js.getLong("time"), "yyyy-MM-dd HH:mm");
    o.getAs<TextView>(kTime)->setText(common::cut(when, 1, 10) + " " + common::cut(when, 12, 5));
    // Once a row naming a proposer has been bound, the add button is gone for good.
    if (!name.empty()) view.getTitleBar()->right()->setVisibility(GONE);
}

void InitPlugin::onItemSelected(Activity* act, RowHolder& holder) {
    act->startFunctionActivity(0, common::fn::kApplicationDetail, 0, holder.getItemData().getLong("id"));
}

}  // namespace plugin_10008
