/*
 * Builds and fills list rows whose holder carries two alternative layouts at once. The first
 * binding creates both and registers their views in the holder's object list; later bindings only
 * look the views up by position, set the texts and switch which layout is visible. Building must
 * therefore come before showing, and the two show functions undo each other's visibility, so one
 * holder can serve either kind of row in turn.
 */
#include "common/approval/AndroidListRows.h"

#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

namespace vm::common::approval {

using namespace vm::android;

namespace {
// The row holder's objects, by position.
enum Part {
    // These values are indexes into the holder's object list and must stay in the order in which
    // build adds the views. The sent layout's views take 0 to 4, the other layout's 5 to 11; a
    // view inserted in one place has to be inserted in the other too.
    kSentLayout, kSentTitle, kSentStatus, kSentReason, kSentTime,
    kOtherLayout, kPortrait, kName, kCopyToMark, kOtherStatus, kSecondLine, kOtherTime,
};

// An empty colour leaves the label with the colour it already has, so fromHex only gets a colour
// that was given.
void setStatus(TextView& label, const std::string& status, const std::string& colour) {
    label.setText(status);
    if (!colour.empty()) label.setTextColor(Color::fromHex(colour));
}
}  // namespace

// Appends to whatever the holder already has, so it is meant for an empty holder; a second call
// would add a second pair of layouts while the indexes still led to the first. Both layouts are
// left visible until a show function hides one.
void AndroidListRows::build(Activity* act, RowHolder& holder, const AndroidListRowLook& look) {
    auto& o = holder.getObjects();
    int pad = getDpValue(act, 10);
    auto sent = linearLayout(LinearLayout::VERTICAL);
    sent->setPadding(pad, pad, pad, pad);
    auto sentTop = linearLayout(LinearLayout::HORIZONTAL);
    auto title = sizedText(18);
    auto status = sizedText(15);
    status->setGravity(gravity::RIGHT);
    sentTop->addView(title, weighted());
    sentTop->addView(status, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto sentBottom = linearLayout(LinearLayout::HORIZONTAL);
    auto reason = sizedText(14);
    reason->setSingleLine(true);
    reason->setEllipsize(TruncateAt::End);
    reason->setTextColor(0xFF666666u);
    auto sentTime = sizedText(13);
    sentTime->setGravity(gravity::RIGHT);
    // The reason has a fixed width, which is what makes a long one end in an ellipsis; the time
    // takes the rest of the line and sits at its right edge.
    sentBottom->addView(reason, VMPlugin::createLinearLP(getDpValue(act, look.reasonWidth), WRAP_CONTENT));
    sentBottom->addView(sentTime, weighted());
    sent->addView(sentTop, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    sent->addView(sentBottom, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    auto other = linearLayout(LinearLayout::HORIZONTAL);
    other->setPadding(pad, pad, pad, pad);
    other->setGravity(gravity::CENTER_VERTICAL);
    auto portrait = VMPlugin::createImageView();
    portrait->setScaleType(2);
    portrait->setBackgroundDrawable(look.portraitPlaceholder);
    int side = getDpValue(act, 45);
    other->addView(portrait, VMPlugin::createLinearLP(side, side));
    auto column = linearLayout(LinearLayout::VERTICAL);
    column->setPadding(pad, 0, 0, 0);
    auto otherTop = linearLayout(LinearLayout::HORIZONTAL);
    otherTop->setGravity(gravity::CENTER_VERTICAL);
    auto name = sizedText(16);
    auto mark = VMPlugin::createImageView();
    mark->setImageDrawable(look.copyToMark);
    int markSide = getDpValue(act, 15);
    auto otherStatus = sizedText(14);
    otherTop->addView(name, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    otherTop->addView(mark, VMPlugin::createLinearLP(markSide, markSide));
    otherTop->addView(otherStatus, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto otherBottom = linearLayout(LinearLayout::HORIZONTAL);
    auto second = sizedText(14);
    auto otherTime = sizedText(13);
    otherTime->setGravity(gravity::RIGHT);
    otherBottom->addView(second, VMPlugin::createLinearLP(getDpValue(act, look.secondLineWidth), WRAP_CONTENT));
    otherBottom->addView(otherTime, weighted());
    column->addView(otherTop, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    column->addView(otherBottom, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    other->addView(column, weighted());

    holder.getLayout()->addView(sent, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    holder.getLayout()->addView(other, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    // Same order as the Part values: sent lands at 0, other at 5, otherTime at 11.
    for (ViewPtr v : std::initializer_list<ViewPtr>{sent, title, status, reason, sentTime, other, portrait, name, mark,
                                                    otherStatus, second, otherTime})
        o.add(v);
}

void AndroidListRows::showSent(RowHolder& holder, const AndroidSentRow& row) {
    auto& o = holder.getObjects();
    // kOtherTime is the last index, 11, so a holder with fewer than 12 objects has not been built
    // and is left as it is.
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
    // The mark and the status are set to visible or gone on every binding, because a reused holder
    // still has the state of the row it showed before. A hidden status keeps its old text and
    // colour.
    o.get(kCopyToMark)->setVisibility(row.copyToMark ? VISIBLE : GONE);
    auto status = o.getAs<TextView>(kOtherStatus);
    status->setVisibility(row.statusShown ? VISIBLE : GONE);
    if (row.statusShown) setStatus(*status, row.status, row.statusColour);
    o.getAs<TextView>(kSecondLine)->setText(row.secondLine);
    o.getAs<TextView>(kOtherTime)->setText(row.time);
}

}  // namespace vm::common::approval
