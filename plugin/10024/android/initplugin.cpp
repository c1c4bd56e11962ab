#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/approval/ApprovalRecord.h"
#include "common/leave/LeaveTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10024 {

namespace {
// The tabs, the title and the loading text; the cached rows of the received and archived tabs
// are dropped at every opening.
const approval::AndroidTabbedListTexts kTabs{leave::kAndroidTabs, "请假审批", " 加载数据...", {{1, 2}, false}};

// The row holder's objects, by position.
enum Part {
    kSentLayout, kSentTitle, kSentStatus, kSentReason, kSentTime,
    kOtherLayout, kPortrait, kName, kCopyToMark, kOtherStatus, kType, kOtherTime,
};

// Both layouts of a row, built once per row holder.
void buildRow(Activity* act, RowHolder& holder) {
    auto& o = holder.getObjects();
    int pad = common::getDpValue(act, 10);
    auto sent = common::linearLayout(LinearLayout::VERTICAL);
    sent->setPadding(pad, pad, pad, pad);
    auto sentTop = common::linearLayout(LinearLayout::HORIZONTAL);
    auto title = common::sizedText(18);
    auto status = common::sizedText(15);
    status->setGravity(gravity::RIGHT);
    sentTop->addView(title, common::weighted());
    sentTop->addView(status, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto sentBottom = common::linearLayout(LinearLayout::HORIZONTAL);
    auto reason = common::sizedText(14);
    reason->setSingleLine(true);
    reason->setEllipsize(TruncateAt::End);
    reason->setTextColor(0xFF666666u);
    auto sentTime = common::sizedText(13);
    sentTime->setGravity(gravity::RIGHT);
    sentBottom->addView(reason, VMPlugin::createLinearLP(common::getDpValue(act, 200), WRAP_CONTENT));
    sentBottom->addView(sentTime, common::weighted());
    sent->addView(sentTop, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    sent->addView(sentBottom, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    auto other = common::linearLayout(LinearLayout::HORIZONTAL);
    other->setPadding(pad, pad, pad, pad);
    other->setGravity(gravity::CENTER_VERTICAL);
    auto portrait = VMPlugin::createImageView();
    portrait->setScaleType(2);
    portrait->setBackgroundDrawable(VMPlugin::pluginImage("manHead.png"));
    int side = common::getDpValue(act, 45);
    other->addView(portrait, VMPlugin::createLinearLP(side, side));
    auto column = common::linearLayout(LinearLayout::VERTICAL);
    column->setPadding(pad, 0, 0, 0);
    auto otherTop = common::linearLayout(LinearLayout::HORIZONTAL);
    otherTop->setGravity(gravity::CENTER_VERTICAL);
    auto name = common::sizedText(16);
    auto mark = VMPlugin::createImageView();
    mark->setImageDrawable(VMPlugin::pluginImage("at.png"));
    int markSide = common::getDpValue(act, 15);
    auto otherStatus = common::sizedText(14);
    otherTop->addView(name, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    otherTop->addView(mark, VMPlugin::createLinearLP(markSide, markSide));
    otherTop->addView(otherStatus, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto otherBottom = common::linearLayout(LinearLayout::HORIZONTAL);
    auto type = common::sizedText(14);
    auto otherTime = common::sizedText(13);
    otherTime->setGravity(gravity::RIGHT);
    otherBottom->addView(type, VMPlugin::createLinearLP(common::getDpValue(act, 150), WRAP_CONTENT));
    otherBottom->addView(otherTime, common::weighted());
    column->addView(otherTop, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    column->addView(otherBottom, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    other->addView(column, common::weighted());

    holder.getLayout()->addView(sent, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    holder.getLayout()->addView(other, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    for (ViewPtr v : std::initializer_list<ViewPtr>{sent, title, status, reason, sentTime, other, portrait, name, mark,
                                                    otherStatus, type, otherTime})
        o.add(v);
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = tabs.build(act, common::server::kLeave, kTabs,
                           [act] { act->startFunctionActivity(0, common::fn::kNewLeave, 0, 0); });
    tabs.setRowHandlers([this, act](JSONObject& js, RowHolder& holder) { bindItemView(act, js, holder); },
                        [this, act](RowHolder& holder) { onItemSelected(act, holder); });
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionListView& view) {
    view.setCommandFilter(tabs.commandFilter());
}

void InitPlugin::bindItemView(Activity* act, JSONObject& js, RowHolder& holder) {
    std::string typeLabel = leave::leaveTypeLabel(js.getString("type"), vm::sim::Os::Android);
    vm::Json code = js.getString("applystatus");
    std::string statusLabel = approval::statusLabel(code);
    std::string statusColour = approval::statusColour(code, vm::sim::Os::Android);
    std::string time = common::formatTime(js.getLong("submitTime"), "MM月dd日 HH:mm");
    if (holder.getObjects().isEmpty()) buildRow(act, holder);
    holder.setItemData(js);
    auto& o = holder.getObjects();
    auto setStatus = [&](const TextViewPtr& label) {
        label->setText(statusLabel);
        if (!statusColour.empty()) label->setTextColor(vm::ui::Color::fromHex(statusColour));
    };
    bool sent = tabs.img_true == approval::kSent;
    o.get(kSentLayout)->setVisibility(sent ? VISIBLE : GONE);
    o.get(kOtherLayout)->setVisibility(sent ? GONE : VISIBLE);
    if (sent) {
        o.getAs<TextView>(kSentTitle)->setText(typeLabel);
        setStatus(o.getAs<TextView>(kSentStatus));
        o.getAs<TextView>(kSentReason)->setText(js.getString("reason"));
        o.getAs<TextView>(kSentTime)->setText(time);
        return;
    }
    SmartImageView::loadImageUrl(o.getAs<ImageView>(kPortrait), common::userPortraitUrl(js.getString("proposerID")));
    o.getAs<TextView>(kName)->setText(js.getString("proposerName"));
    // The status place, after the name: emptied, then the copy-to mark of a copy-to person, or
    // (archived rows) the status.
    auto mark = o.get(kCopyToMark);
    auto status = o.getAs<TextView>(kOtherStatus);
    mark->setVisibility(GONE);
    status->setVisibility(GONE);
    bool copyTo = js.getString("personType") == "2";
    std::string category = js.getString("category");
    if (category == "1" && copyTo) {
        mark->setVisibility(VISIBLE);
    } else if (category == "2") {
        if (copyTo) {
            mark->setVisibility(VISIBLE);
        } else {
            setStatus(status);
            status->setVisibility(VISIBLE);
        }
    }
    o.getAs<TextView>(kType)->setText(typeLabel);
    o.getAs<TextView>(kOtherTime)->setText(time);
}

void InitPlugin::onItemSelected(Activity* act, RowHolder& holder) {
    long long id = holder.getItemId();
    long long category = holder.getItemData().getLong("category");
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kLeave, id);
    act->startFunctionActivity(0, common::fn::kLeaveDetail, category, id);
}

}  // namespace plugin_10024
