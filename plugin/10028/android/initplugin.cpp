/*
 * Shows the meeting minutes on Android under three tabs, with a button for new minutes. The tab
 * piece builds the list and keeps the selected tab, which this screen reads through the reference
 * boo whenever a row is bound. Each row holder carries two complete layouts, one for minutes the
 * user published and one for the others, and binding shows one and hides the other. A tap reads
 * the record that binding left on the holder, drops the cached detail and opens the detail page.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/meeting/MinutesRecord.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace meeting = vm::common::meeting;

namespace plugin_10028 {

namespace {
// The tabs, the title and the loading text; the cached rows of tab 0 are dropped at every
// opening, those of a chosen tab at each change.
const approval::AndroidTabbedListTexts kTabs{{{"我发布的", "我收到的", "归档"}, "45BDE4", "666666"},
                                             "会议纪要",
                                             " 加载数据...",
                                             {{meeting::kPublishedByMe}, true}};

// The row holder's objects, by position.
enum Part { kSentLayout, kSentTitle, kState, kText, kSentTime, kOtherLayout, kPortrait, kOtherTitle, kName, kOtherTime };

// Long text is cut with an ellipsis at the end instead of wrapping, which keeps the row height
// steady.
TextViewPtr singleLine(double size) {
    auto t = common::sizedText(size);
    t->setSingleLine(true);
    t->setEllipsize(TruncateAt::End);
    return t;
}

TextViewPtr timeText() {
    auto t = common::sizedText(13);
    t->setTextColor(Color::fromHex("999999"));
    t->setGravity(gravity::RIGHT);
    return t;
}

// The left text takes the width that the right one leaves over. A long title is therefore
// shortened while the state or time beside it keeps its full width.
LinearLayoutPtr line(const TextViewPtr& left, const TextViewPtr& right) {
    auto l = common::linearLayout(LinearLayout::HORIZONTAL);
    l->addView(left, common::weighted());
    l->addView(right, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    return l;
}

// Both layouts of a row, built once per row holder.
void buildRow(Activity* act, RowHolder& holder) {
    int pad = common::getDpValue(act, 10);
    auto sent = common::linearLayout(LinearLayout::VERTICAL);
    sent->setPadding(pad, pad, pad, pad);
    auto sentTitle = singleLine(17);
    auto state = common::sizedText(14);
    auto text = singleLine(14);
    text->setTextColor(Color::fromHex("666666"));
    auto sentTime = timeText();
    sent->addView(line(sentTitle, state), VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    sent->addView(line(text, sentTime), VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    auto other = common::linearLayout(LinearLayout::HORIZONTAL);
    other->setPadding(pad, pad, pad, pad);
    other->setGravity(gravity::CENTER_VERTICAL);
    auto portrait = VMPlugin::createImageView();
    portrait->setScaleType(2);
    // The stock head is set as background, so it remains visible until a loaded portrait is drawn
    // over it.
    portrait->setBackgroundDrawable(VMPlugin::pluginImage("manHead.png"));
    int side = common::getDpValue(act, 45);
    other->addView(portrait, VMPlugin::createLinearLP(side, side));
    auto column = common::linearLayout(LinearLayout::VERTICAL);
    column->setPadding(pad, 0, 0, 0);
    auto otherTitle = singleLine(17);
    auto name = common::sizedText(14);
    auto otherTime = timeText();
    column->addView(otherTitle, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    column->addView(line(name, otherTime), VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    other->addView(column, common::weighted());

    holder.getLayout()->addView(sent, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    holder.getLayout()->addView(other, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto& o = holder.getObjects();
    // The order must match the Part enum, since binding fetches the views by position: sent is
    // added first and is kSentLayout (0), other is sixth and is kOtherLayout (5). A view added in
    // the middle without a matching enum entry would shift the later ones, and getAs would fetch
    // the wrong view.
    for (ViewPtr v : std::initializer_list<ViewPtr>{sent, sentTitle, state, text, sentTime, other, portrait, otherTitle,
                                                    name, otherTime})
        o.add(v);
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = tabs.build(act, common::server::kMeeting, kTabs,
                           [act] { act->startFunctionActivity(0, common::fn::kNewMeeting, 0, 0); });
    // Both handlers capture this, so the screen object has to live as long as the list can call
    // them.
    tabs.setRowHandlers([this, act](JSONObject& js, RowHolder& holder) { bindItemView(act, js, holder); },
                        [this, act](RowHolder& holder) { onItemSelected(act, holder); });
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionListView& view) {
    // The filter comes from the tab piece, so tabs.build has to run first to give the view it is
    // set on.
    view.setCommandFilter(tabs.commandFilter());
}

void InitPlugin::bindItemView(Activity* act, JSONObject& js, RowHolder& holder) {
    // An empty object list marks a fresh holder; reused ones keep the views they have.
    if (holder.getObjects().isEmpty()) buildRow(act, holder);
    holder.setItemData(js);
    auto& o = holder.getObjects();
    // The choice follows the selected tab and not the record, so all rows of one tab share a
    // layout.
    bool sent = boo == meeting::kPublishedByMe;
    // Both visibilities are set at each binding because a reused holder may last have served
    // another tab. On tab 0 the sent layout is VISIBLE and the other GONE; on tab 1 or 2 it is the
    // reverse. GONE also frees the space of the hidden layout.
    o.get(kSentLayout)->setVisibility(sent ? VISIBLE : GONE);
    o.get(kOtherLayout)->setVisibility(sent ? GONE : VISIBLE);
    std::string time = common::formatTime(js.getLong("time"), "MM月dd日 HH:mm");
    if (sent) {
        // The raw state goes to both stateLabel and stateColour with the Android variant, so
        // wording and colour stay in step.
        vm::Json state = js.getString("meetingstatus");
        o.getAs<TextView>(kSentTitle)->setText(js.getString("title"));
        auto label = o.getAs<TextView>(kState);
        label->setText(meeting::stateLabel(state, vm::sim::Os::Android));
        label->setTextColor(Color::fromHex(meeting::stateColour(state, vm::sim::Os::Android)));
        std::string summary = js.getString("meetingSummary");
        // A summary that reads as the word "null" counts as empty. The row then falls back to the
        // decision: with summary "null" and decision "Move office" it shows "Move office", while a
        // summary "Budget" is shown as it is.
        if (summary == "null") summary.clear();
        o.getAs<TextView>(kText)->setText(summary.empty() ? js.getString("meetingDecision") : summary);
        o.getAs<TextView>(kSentTime)->setText(time);
        // The views of the other layout are hidden now and keep their old content; they are filled
        // again before they are next shown.
        return;
    }
    // The received and archived tabs show who published the minutes, by portrait and name, in
    // place of state and summary.
    SmartImageView::loadImageUrl(o.getAs<ImageView>(kPortrait), common::userPortraitUrl(js.getString("userId")));
    o.getAs<TextView>(kOtherTitle)->setText(js.getString("title"));
    o.getAs<TextView>(kName)->setText(js.getString("username"));
    o.getAs<TextView>(kOtherTime)->setText(time);
}

// The detail opens with the tapped row's own tab, after the cached record was dropped so
// that it loads afresh.
void InitPlugin::onItemSelected(Activity* act, RowHolder& holder) {
    long long id = holder.getItemId();
    // The category is available here because bindItemView stored the record on the holder.
    long long category = holder.getItemData().getLong("category");
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kMeeting, id);
    act->startFunctionActivity(0, common::fn::kMeetingDetail, category, id);
}

}  // namespace plugin_10028
