#include "common/approval/AndroidListRows.h"

#include "common/android/Dialogs.h"
#include "host/android/VMPlugin.h"

namespace vm::common::approval {

using namespace vm::android;

namespace {
// The row holder's objects, by position.
enum Part {
    kSentLayout, kSentTitle, kSentStatus, kSentReason, kSentTime,
    kOtherLayout, kPortrait, kName, kCopyToMark, kOtherStatus, kSecondLine, kOtherTime,
};

TextViewPtr text(double size) {
    auto t = VMPlugin::createTextView();
    t->setTextSize(size);
    return t;
}

LayoutParamsPtr weighted() {
    auto lp = VMPlugin::createLinearLP(0, -2);
    VMPlugin::setValue(lp, "weight", 1);
    return lp;
}

LinearLayoutPtr line(int orientation) {
    auto l = VMPlugin::createLinearLayout();
    l->setOrientation(orientation);
    return l;
}

void setStatus(TextView& label, const std::string& status, const std::string& colour) {
    label.setText(status);
    if (!colour.empty()) label.setTextColor(Color::fromHex(colour));
}
}  // namespace

void AndroidListRows::build(Activity* act, RowHolder& holder, const AndroidListRowLook& look) {
    auto& o = holder.getObjects();
    int pad = getDpValue(act, 10);
    auto sent = line(1);
    sent->setPadding(pad, pad, pad, pad);
    auto sentTop = line(0);
    auto title = text(18);
    auto status = text(15);
    status->setGravity(gravity::RIGHT);
    sentTop->addView(title, weighted());
    sentTop->addView(status, VMPlugin::createLinearLP(-2, -2));
    auto sentBottom = line(0);
    auto reason = text(14);
    reason->setSingleLine(true);
    reason->setEllipsize(TruncateAt::End);
    reason->setTextColor(0xFF666666u);
    auto sentTime = text(13);
    sentTime->setGravity(gravity::RIGHT);
    sentBottom->addView(reason, VMPlugin::createLinearLP(getDpValue(act, look.reasonWidth), -2));
    sentBottom->addView(sentTime, weighted());
    sent->addView(sentTop, VMPlugin::createLinearLP(-1, -2));
    sent->addView(sentBottom, VMPlugin::createLinearLP(-1, -2));

    auto other = line(0);
    other->setPadding(pad, pad, pad, pad);
    other->setGravity(gravity::CENTER_VERTICAL);
    auto portrait = VMPlugin::createImageView();
    portrait->setScaleType(2);
    portrait->setBackgroundDrawable(look.portraitPlaceholder);
    int side = getDpValue(act, 45);
    other->addView(portrait, VMPlugin::createLinearLP(side, side));
    auto column = line(1);
    column->setPadding(pad, 0, 0, 0);
    auto otherTop = line(0);
    otherTop->setGravity(gravity::CENTER_VERTICAL);
    auto name = text(16);
    auto mark = VMPlugin::createImageView();
    mark->setImageDrawable(look.copyToMark);
    int markSide = getDpValue(act, 15);
    auto otherStatus = text(14);
    otherTop->addView(name, VMPlugin::createLinearLP(-2, -2));
    otherTop->addView(mark, VMPlugin::createLinearLP(markSide, markSide));
    otherTop->addView(otherStatus, VMPlugin::createLinearLP(-2, -2));
    auto otherBottom = line(0);
    auto second = text(14);
    auto otherTime = text(13);
    otherTime->setGravity(gravity::RIGHT);
    otherBottom->addView(second, VMPlugin::createLinearLP(getDpValue(act, look.secondLineWidth), -2));
    otherBottom->addView(otherTime, weighted());
    column->addView(otherTop, VMPlugin::createLinearLP(-1, -2));
    column->addView(otherBottom, VMPlugin::createLinearLP(-1, -2));
    other->addView(column, weighted());

    holder.getLayout()->addView(sent, VMPlugin::createLinearLP(-1, -2));
    holder.getLayout()->addView(other, VMPlugin::createLinearLP(-1, -2));
    for (ViewPtr v : std::initializer_list<ViewPtr>{sent, title, status, reason, sentTime, other, portrait, name, mark,
                                                    otherStatus, second, otherTime})
        o.add(v);
}

void AndroidListRows::showSent(RowHolder& holder, const AndroidSentRow& row) {
    auto& o = holder.getObjects();
    if (o.size() <= kOtherTime) return;
    o.get(kSentLayout)->setVisibility(VISIBLE);
    o.get(kOtherLayout)->setVisibility(GONE);
    o.getAs<TextView>(kSentTitle)->setText(row.title);
    setStatus(*o.getAs<TextView>(kSentStatus), row.status, row.statusColour);
    o.getAs<TextView>(kSentReason)->setText(row.reason);
    o.getAs<TextView>(kSentTime)->setText(row.time);
}

void AndroidListRows::showOther(RowHolder& holder, const AndroidOtherRow& row) {
    auto& o = holder.getObjects();
    if (o.size() <= kOtherTime) return;
    o.get(kSentLayout)->setVisibility(GONE);
    o.get(kOtherLayout)->setVisibility(VISIBLE);
    SmartImageView::loadImageUrl(o.getAs<ImageView>(kPortrait), row.portraitUrl);
    o.getAs<TextView>(kName)->setText(row.name);
    o.get(kCopyToMark)->setVisibility(row.copyToMark ? VISIBLE : GONE);
    auto status = o.getAs<TextView>(kOtherStatus);
    status->setVisibility(row.statusShown ? VISIBLE : GONE);
    if (row.statusShown) setStatus(*status, row.status, row.statusColour);
    o.getAs<TextView>(kSecondLine)->setText(row.secondLine);
    o.getAs<TextView>(kOtherTime)->setText(row.time);
}

}  // namespace vm::common::approval
