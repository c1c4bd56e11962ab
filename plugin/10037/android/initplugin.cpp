/*
 * Draws the Android list of project applications, where each row carries a layout for every tab
 * and shows the one of the selected tab. The builders add a row's views to its holder in the order
 * of Part, and bindItemView finds them again by that position, so enum and builders must change
 * together. The selected tab is read from tabs, both when a row is bound and when a tap opens the
 * detail. doColumnView comes first: it builds the list and registers the two row handlers.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/approval/AndroidListRows.h"
#include "common/approval/ApprovalRecord.h"
#include "common/projectapply/ProjectApplyTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace projectapply = vm::common::projectapply;

namespace plugin_10037 {

namespace {
// The tabs, the title and the loading text; no cached rows are dropped.
const approval::AndroidTabbedListTexts kTabs{projectapply::kAndroidTabs, "项目审批", " 加载数据...", {}};

// The row holder's objects, by position: the three layouts and what each fills.
enum Part {
    // The values are indexes into the holder's objects, counted from 0: the sent block takes 0 to
    // 7, the received block 8 to 13 and the archived block 14 to 19. A view inserted in one block
    // shifts all that follow.
    kSentLayout, kSentName, kSentStatus, kClock, kPeriod, kPin, kAddress, kSentTime,
    kReceivedLayout, kReceivedPortrait, kReceivedName, kCopyToMark, kReceivedProposer, kReceivedTime,
    kArchivedLayout, kArchivedPortrait, kArchivedName, kArchivedStatus, kArchivedProposer, kArchivedTime,
};

LinearLayoutPtr line(int orientation) {
    auto l = common::linearLayout(orientation);
    l->setGravity(gravity::CENTER_VERTICAL);
    return l;
}

// The icon is added to the line at once, so where the call stands among the addView calls decides
// where the icon appears.
ImageViewPtr icon(Activity* act, LinearLayout& into, const char* image) {
    auto i = VMPlugin::createImageView();
    i->setImageDrawable(VMPlugin::pluginImage(image));
    int side = common::getDpValue(act, 14);
    into.addView(i, VMPlugin::createLinearLP(side, side));
    return i;
}

LinearLayoutPtr sentLayout(Activity* act, RowHolder& holder) {
    auto& o = holder.getObjects();
    int pad = common::getDpValue(act, 10);
    auto sent = line(LinearLayout::VERTICAL);
    sent->setPadding(pad, pad, pad, pad);
    auto top = line(LinearLayout::HORIZONTAL);
    auto name = common::sizedText(18);
    auto status = common::sizedText(15);
    status->setGravity(gravity::RIGHT);
    // The name gets the weighted width and the status just its own, which pushes the status to the
    // right edge.
    top->addView(name, common::weighted());
    top->addView(status, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto bottom = line(LinearLayout::HORIZONTAL);
    auto clock = icon(act, *bottom, "timeClock.png");
    auto period = common::sizedText(13);
    bottom->addView(period, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto pin = icon(act, *bottom, "address.png");
    auto address = common::sizedText(13);
    // A long address is cut with an ellipsis instead of wrapping, so it can't make the row taller
    // or push the time out.
    address->setSingleLine(true);
    address->setEllipsize(TruncateAt::End);
    bottom->addView(address, common::weighted());
    auto time = common::sizedText(13);
    time->setGravity(gravity::RIGHT);
    bottom->addView(time, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    sent->addView(top, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    sent->addView(bottom, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    // This order is that of kSentLayout to kSentTime. The outer layout is included because binding
    // shows or hides the whole block through it. The list's type is spelled out since the elements
    // have different pointer types and each must convert to ViewPtr.
    for (ViewPtr v : std::initializer_list<ViewPtr>{sent, name, status, clock, period, pin, address, time}) o.add(v);
    return sent;
}

// A received or archived layout: the portrait, the name with the copy-to mark or the status,
// the proposer and the submit time.
LinearLayoutPtr otherLayout(Activity* act, RowHolder& holder, bool withMark) {
    auto& o = holder.getObjects();
    int pad = common::getDpValue(act, 10);
    auto other = line(LinearLayout::HORIZONTAL);
    other->setPadding(pad, pad, pad, pad);
    auto portrait = VMPlugin::createImageView();
    portrait->setScaleType(2);
    portrait->setBackgroundDrawable(VMPlugin::pluginImage("manHead.png"));
    int side = common::getDpValue(act, 45);
    other->addView(portrait, VMPlugin::createLinearLP(side, side));
    auto column = line(LinearLayout::VERTICAL);
    column->setPadding(pad, 0, 0, 0);
    auto top = line(LinearLayout::HORIZONTAL);
    auto name = common::sizedText(16);
    top->addView(name, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    // Holds whichever view follows the name, so both variants register six objects and the
    // received and archived blocks of Part keep the same shape.
    ViewPtr after;
    if (withMark) {
        auto mark = VMPlugin::createImageView();
        mark->setImageDrawable(VMPlugin::pluginImage("at.png"));
        int markSide = common::getDpValue(act, 15);
        top->addView(mark, VMPlugin::createLinearLP(markSide, markSide));
        after = mark;
    } else {
        auto status = common::sizedText(14);
        top->addView(status, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
        after = status;
    }
    auto bottom = line(LinearLayout::HORIZONTAL);
    auto proposer = common::sizedText(14);
    auto time = common::sizedText(13);
    time->setGravity(gravity::RIGHT);
    bottom->addView(proposer, VMPlugin::createLinearLP(common::getDpValue(act, 150), WRAP_CONTENT));
    bottom->addView(time, common::weighted());
    column->addView(top, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    column->addView(bottom, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    other->addView(column, common::weighted());
    // The fourth object differs by variant: it lands at index 11 as kCopyToMark in the received
    // block and at 17 as kArchivedStatus in the archived one.
    for (ViewPtr v : std::initializer_list<ViewPtr>{other, portrait, name, after, proposer, time}) o.add(v);
    return other;
}

// The three layouts of a row, built once per row holder.
void buildRow(Activity* act, RowHolder& holder) {
    // The elements of a braced list are evaluated from left to right, so the sent, received and
    // archived views enter the holder in that order. Passing the same three calls as function
    // arguments would leave their order open and could mix up the indexes.
    for (auto& layout : {sentLayout(act, holder), otherLayout(act, holder, true), otherLayout(act, holder, false)})
        holder.getLayout()->addView(layout, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
}

// A planned date of a sent row: missing when the row has none or it reads "null".
bool hasDate(const std::string& value) { return !value.empty() && value != "null"; }

}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = tabs.build(act, common::server::kProjectApplication, kTabs,
                           [act] { act->startFunctionActivity(0, common::fn::kNewProjectApplication, 0, 0); });
    // The handlers hold this and act as plain pointers, so both must live as long as the list can
    // call them.
    tabs.setRowHandlers([this, act](JSONObject& js, RowHolder& holder) { bindItemView(act, js, holder); },
                        [this, act](RowHolder& holder) { onItemSelected(act, holder); });
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionListView& view) {
    view.setCommandFilter(tabs.commandFilter());
}

void InitPlugin::bindItemView(Activity* act, JSONObject& js, RowHolder& holder) {
    // A holder is reused for other rows, so its views are built just once. A second build would
    // append 20 more objects that no Part value reaches.
    if (holder.getObjects().isEmpty()) buildRow(act, holder);
    // Done on each bind and before the early return of the sent tab, because onItemSelected takes
    // the id from this data and would otherwise open the row shown here earlier.
    holder.setItemData(js);
    auto& o = holder.getObjects();
    int tab = tabs.img_true;
    // All three are set each time, since a reused row may still show the layout of another tab.
    // GONE also gives up the space, so the visible layout fills the row alone.
    o.get(kSentLayout)->setVisibility(tab == approval::kSent ? VISIBLE : GONE);
    o.get(kReceivedLayout)->setVisibility(tab == approval::kReceived ? VISIBLE : GONE);
    o.get(kArchivedLayout)->setVisibility(tab == approval::kArchived ? VISIBLE : GONE);
    std::string time = common::formatTime(js.getLong("submitTime"), "MM月dd日 HH:mm");
    std::string code = js.getString("eventStatus");
    if (tab == approval::kSent) {
        o.getAs<TextView>(kSentName)->setText(js.getString("eventName"));
        approval::showStatus(*o.getAs<TextView>(kSentStatus), code);
        std::string start = js.getString("eventStart"), end = js.getString("eventEnd");
        // The dates are read as text to detect a missing one, then as numbers for formatting. With
        // just one of them the clock is hidden and the text emptied. 5 to 9 March 2024 reads
        // "24/03/05-24/03/09 ", the last space keeping it off the pin.
        bool period = hasDate(start) && hasDate(end);
        o.get(kClock)->setVisibility(period ? VISIBLE : GONE);
        o.getAs<TextView>(kPeriod)->setText(period ? common::formatTime(js.getLong("eventStart"), "yy/MM/dd") + "-" +
                                                         common::formatTime(js.getLong("eventEnd"), "yy/MM/dd") + " "
                                                   : std::string());
        std::string address = js.getString("address");
        o.get(kPin)->setVisibility(address.empty() ? GONE : VISIBLE);
        // The leading space separates the address from the pin. An empty address is set too, which
        // clears what a reused row showed before.
        o.getAs<TextView>(kAddress)->setText(address.empty() ? address : " " + address);
        o.getAs<TextView>(kSentTime)->setText(time);
        return;
    }
    // From here the received and archived tabs read the same fields, and just the positions of
    // their views differ.
    bool received = tab == approval::kReceived;
    auto portrait = o.getAs<ImageView>(received ? kReceivedPortrait : kArchivedPortrait);
    SmartImageView::loadImageUrl(portrait, common::userPortraitUrl(js.getString("proposer")));
    o.getAs<TextView>(received ? kReceivedName : kArchivedName)->setText(js.getString("eventName"));
    o.getAs<TextView>(received ? kReceivedProposer : kArchivedProposer)->setText(js.getString("proposerName"));
    o.getAs<TextView>(received ? kReceivedTime : kArchivedTime)->setText(time);
    // The mark appears for a personalType of "2" and is hidden again for other values. The
    // archived layout has the status in its place.
    if (received) o.get(kCopyToMark)->setVisibility(js.getString("personalType") == "2" ? VISIBLE : GONE);
    else approval::showStatus(*o.getAs<TextView>(kArchivedStatus), code);
}

void InitPlugin::onItemSelected(Activity* act, RowHolder& holder) {
    long long id = holder.getItemData().getLong("id");
    // The stored detail of this item is deleted before the detail opens, so that the screen
    // doesn't start from the old copy. The current tab goes along with the id.
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kProjectApplication, id);
    act->startFunctionActivity(0, common::fn::kProjectApplicationDetail, tabs.img_true, id);
}

}  // namespace plugin_10037
