/*
 * Shows the service traces of the selected tab and opens the detail of a tapped row. doColumnView
 * builds the tabbed view and connects bindItemView and onItemSelected to its list; bindItemView
 * has buildRow create the views of a new row holder and then fills them. The selected tab,
 * tabs.img_true, decides which of a row's two layouts is visible, how its status reads and what
 * the detail is opened with. Views are fetched by position, so the Part enum and the order in
 * which buildRow adds them must agree.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/approval/ApprovalRecord.h"
#include "common/servicetrace/TraceTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace trace = vm::common::servicetrace;

namespace plugin_10051 {

namespace {
// The tabs, the title and the loading text; no cached rows are dropped.
const approval::AndroidTabbedListTexts kTabs{
    {{"我发起的", "我收到的", "归档"}, "45BDE4", "666666"}, "服务跟踪", " 加载数据...", {}};

// The row holder's objects, by position.
enum Part {
    // The first six positions belong to the sent tab's layout, the others to the layout that the
    // received and archived tabs share.
    kSentLayout, kSentTitle, kSentStatus, kSentProcess, kSentManager, kSentTime,
    kOtherLayout, kPortrait, kTitle, kStatus, kCopyToMark, kName, kProcess, kManager, kHandler, kTime,
};

const Color kCaption = Color::fromHex("999999");

TextViewPtr text(double size, const Color* colour = nullptr) {
    auto t = common::sizedText(size);
    // A null colour leaves the text in the colour sizedText gave it.
    if (colour) t->setTextColor(*colour);
    return t;
}

// A line of a text at the left and one at the right.
LinearLayoutPtr line(const ViewPtr& left, const ViewPtr& right) {
    auto l = common::linearLayout(LinearLayout::HORIZONTAL);
    l->setGravity(gravity::CENTER_VERTICAL);
    // The left view takes the leftover width, which pushes the right one, only as wide as its
    // content, to the far edge.
    l->addView(left, common::weighted());
    l->addView(right, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    return l;
}

// Both layouts of a row, built once per row holder.
void buildRow(Activity* act, RowHolder& vh) {
    auto& o = vh.getObjects();
    int pad = common::getDpValue(act, 10);
    const Color grey = Color::fromHex("666666");

    auto sent = common::linearLayout(LinearLayout::VERTICAL);
    sent->setPadding(pad, pad, pad, pad);
    auto sentTitle = text(17), sentStatus = text(15), sentProcess = text(14, &grey), sentManager = text(14, &kCaption),
         sentTime = text(13);
    // A long progress text is cut with an ellipsis instead of wrapping, so it cannot make the row
    // taller.
    sentProcess->setSingleLine(true);
    sentProcess->setEllipsize(TruncateAt::End);
    sent->addView(line(sentTitle, sentStatus), VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    sent->addView(sentProcess, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    sent->addView(line(sentManager, sentTime), VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    auto other = common::linearLayout(LinearLayout::HORIZONTAL);
    other->setPadding(pad, pad, pad, pad);
    auto portrait = VMPlugin::createImageView();
    portrait->setScaleType(2);
    // A new row shows this picture until bindItemView loads the proposer's portrait into the same
    // view.
    portrait->setImageDrawable(VMPlugin::pluginImage("manHead.png"));
    int side = common::getDpValue(act, 45);
    other->addView(portrait, VMPlugin::createLinearLP(side, side));
    auto column = common::linearLayout(LinearLayout::VERTICAL);
    column->setPadding(pad, 0, 0, 0);
    auto title = text(16), status = text(14), name = text(14), process = text(14, &grey), manager = text(13, &kCaption),
         handler = text(13, &kCaption), time = text(13);
    // The status place holds the status text, or the copy-to mark in its place.
    auto statusPlace = common::linearLayout(LinearLayout::HORIZONTAL);
    auto mark = VMPlugin::createImageView();
    mark->setImageDrawable(VMPlugin::pluginImage("at.png"));
    int markSide = common::getDpValue(act, 15);
    // Both views are added here, and bindItemView makes one visible and the other GONE on each
    // bind, so the one shown takes the whole place.
    statusPlace->addView(mark, VMPlugin::createLinearLP(markSide, markSide));
    statusPlace->addView(status, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    // In reading order: the name and the status, the proposer, the progress, then the people
    // side by side with the submit time last, at the right.
    column->addView(line(title, statusPlace), VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    column->addView(name, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    process->setSingleLine(true);
    process->setEllipsize(TruncateAt::End);
    column->addView(process, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto people = common::linearLayout(LinearLayout::HORIZONTAL);
    people->setGravity(gravity::CENTER_VERTICAL);
    // The manager and the handler get the same weight and share what the time leaves over.
    people->addView(manager, common::weighted());
    people->addView(handler, common::weighted());
    people->addView(time, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    column->addView(people, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    other->addView(column, common::weighted());

    // Both layouts go into the one holder, so a reused row can change from one tab's look to
    // another's by visibility alone, without being rebuilt.
    vh.getLayout()->addView(sent, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    vh.getLayout()->addView(other, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    // The order must be that of Part, since bindItemView casts by position: sent is 0, other is 6,
    // status 9, mark 10 and time 15. A view inserted here without its enum entry would shift those
    // behind it and make the casts hit the wrong views.
    for (ViewPtr v : std::initializer_list<ViewPtr>{sent, sentTitle, sentStatus, sentProcess, sentManager, sentTime, other,
                                                    portrait, title, status, mark, name, process, manager, handler, time})
        o.add(v);
}

void showStatus(TextView& label, const trace::StatusText& status) {
    label.setText(status.label);
    // A status without a colour changes only the text and leaves the label's present colour as it
    // is.
    if (!status.colour.empty()) label.setTextColor(Color::fromHex(status.colour));
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = tabs.build(act, common::server::kServiceTrace, kTabs,
                           [act] { act->startFunctionActivity(0, common::fn::kNewServiceTrace, 0, 0); });
    // The callbacks hold this and act as plain pointers, so both must live for as long as the list
    // can call them.
    view->getListView()->setDelegate(delegateUtil::createFunctionListDelegate({
        [this, act](JSONObject& js, RowHolder& vh) { bindItemView(act, js, vh); },
        [this, act](RowHolder& vh) { onItemSelected(act, vh); },
    }));
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionListView& cv) { cv.setCommandFilter(tabs.commandFilter()); }

void InitPlugin::bindItemView(Activity* act, JSONObject& js, RowHolder& vh) {
    tabs.rowBound();
    // An empty holder is a new one. A reused holder keeps its views and still shows its previous
    // row, so the code below has to set the visibilities in both directions.
    if (vh.getObjects().isEmpty()) buildRow(act, vh);
    // The record stays with the holder because onItemSelected reads the tapped row's id from it.
    vh.setItemData(js);
    auto& o = vh.getObjects();
    int headType = tabs.img_true;
    bool sent = headType == approval::kSent;
    o.get(kSentLayout)->setVisibility(sent ? VISIBLE : GONE);
    o.get(kOtherLayout)->setVisibility(sent ? GONE : VISIBLE);
    vm::Json code = js.getString("serviceTrackerstatus");
    // Month, day and 24-hour time without a year: a moment on 5 March at 14:30 reads "03月05日
    // 14:30".
    std::string time = common::formatTime(js.getLong("submitTime"), "MM月dd日 HH:mm");
    if (sent) {
        o.getAs<TextView>(kSentTitle)->setText(js.getString("title"));
        showStatus(*o.getAs<TextView>(kSentStatus), trace::rowStatus(0, code, vm::sim::Os::Android));
        o.getAs<TextView>(kSentProcess)->setText(js.getString("serviceprocess"));
        o.getAs<TextView>(kSentManager)->setText("负责人：" + js.getString("mainUsername"));
        o.getAs<TextView>(kSentTime)->setText(time);
        // The shared layout is hidden here, so its views keep their old contents until a bind that
        // shows it fills them again.
        return;
    }
    SmartImageView::loadImageUrl(o.getAs<ImageView>(kPortrait), common::userPortraitUrl(js.getString("proposer")));
    o.getAs<TextView>(kTitle)->setText(js.getString("title"));
    // A co-handler's received row shows the copy-to mark and no status text.
    bool copyTo = headType == approval::kReceived && js.getString("personalType") == "2";
    auto status = o.getAs<TextView>(kStatus);
    o.get(kCopyToMark)->setVisibility(copyTo ? VISIBLE : GONE);
    status->setVisibility(copyTo ? GONE : VISIBLE);
    showStatus(*status, trace::rowStatus(headType, code, vm::sim::Os::Android));
    o.getAs<TextView>(kName)->setText(js.getString("proposerName"));
    o.getAs<TextView>(kProcess)->setText(js.getString("serviceprocess"));
    o.getAs<TextView>(kManager)->setText("负责人：" + js.getString("mainUserName"));
    std::string handler = js.getString("disposename");
    // No handler can arrive as an empty string or as the text "null"; both give an empty label
    // rather than a caption with nothing behind it. A name of "abc" gives "经办人：abc".
    o.getAs<TextView>(kHandler)->setText(handler.empty() || handler == "null" ? std::string() : "经办人：" + handler);
    o.getAs<TextView>(kTime)->setText(time);
}

void InitPlugin::onItemSelected(Activity* act, RowHolder& vh) {
    long long id = vh.getItemData().getLong("id");
    // The stored detail of this trace is deleted before the detail screen starts, so that the
    // screen does not find the earlier copy.
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kServiceTrace, id);
    act->startFunctionActivity(0, common::fn::kServiceTraceDetail, tabs.img_true, id);
}

}  // namespace plugin_10051
