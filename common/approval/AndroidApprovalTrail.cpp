/*
 * Draws a record's approver chain as rows, each with a portrait, a name and either the given
 * answer or a pending text. One pass over the chain pairs names, ids and reply entries purely by
 * position, so the three lists must keep the same order. Nothing is kept between calls: each call
 * empties the container and builds the rows again from the record.
 */
#include "common/approval/AndroidApprovalTrail.h"

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/Portrait.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/approval/ApprovalRecord.h"
#include "host/android/VMPlugin.h"

namespace vm::common::approval {

using namespace android;

namespace {
const Color kLine = Color::fromHex("E5E5E5");
const Color kGrey = Color::fromHex("999999");

// The id list may be shorter than the comma count taken from the names; a missing piece then reads
// as empty text instead of indexing past the end.
std::string pieceAt(const std::vector<std::string>& pieces, std::size_t i) { return i < pieces.size() ? pieces[i] : ""; }
}  // namespace

void buildAndroidApprovalTrail(LinearLayout& container, const JSONObject& record, const AndroidTrailLook& look,
                               const Activity* act) {
    // Emptied before the "null" check, so that a record without approvers does not keep the rows
    // of the one shown before.
    container.removeAllViews();
    std::string names = record.getString("approverName");
    if (names == "null") return;
    // Each name is expected to end in a comma: "A,B," gives two rows, while "A,B" gives only one.
    int count = getCharNums(names, ",");
    auto nameList = split(names, ",");
    auto idList = split(record.getString("approverID"), ",");
    JSONArray replies = record.getJSONArray("replylist");
    for (int i = 0; i < count; ++i) {
        auto line = std::make_shared<View>();
        // The height is one raw pixel; the paddings and picture sizes below go through getDpValue
        // to follow the screen density.
        line->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, 1));
        line->setBackgroundColor(kLine);
        container.addView(line);

        auto row = VMPlugin::createLinearLayout();
        row->setOrientation(LinearLayout::HORIZONTAL);
        row->setPadding(getDpValue(act, 10), getDpValue(act, 8), getDpValue(act, 10), getDpValue(act, 8));
        row->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
        auto portrait = VMPlugin::createImageView();
        portrait->setLayoutParams(VMPlugin::createLinearLP(getDpValue(act, 40), getDpValue(act, 40)));
        // Set before the load starts, so that the row has a picture until the user's own arrives.
        portrait->setImageDrawable(look.portrait);
        SmartImageView::loadImageUrl(portrait, userPortraitUrl(pieceAt(idList, static_cast<std::size_t>(i))));
        row->addView(portrait);

        // Stays empty when the replies end before this approver. decided is then false, and the
        // branch that reads the entry's fields is not entered.
        JSONObject entry;
        bool decided = false;
        if (i < replies.length()) {
            entry = replies.getJSONObject(i);
            std::string status = entry.getString("replystatus");
            // With two approvers and one reply of status "1", row 0 is decided and row 1 pending.
            // A reply with status "2" would also leave its row pending.
            decided = status == "1" || status == "0";
        }
        auto middle = VMPlugin::createLinearLayout();
        middle->setOrientation(LinearLayout::VERTICAL);
        auto middleLp = weighted();
        middle->setLayoutParams(middleLp);
        auto firstLine = VMPlugin::createLinearLayout();
        firstLine->setOrientation(LinearLayout::HORIZONTAL);
        auto name = VMPlugin::createTextView();
        firstLine->addView(name);
        middle->addView(firstLine);
        row->addView(middle);
        // Either branch adds its pending text or stamp to the row last, after portrait and middle
        // column, which puts it at the end of the horizontal row.
        if (!decided) {
            name->setText(pieceAt(nameList, static_cast<std::size_t>(i)));
            auto pending = VMPlugin::createTextView();
            pending->setText(look.pending);
            pending->setTextColor(kGrey);
            row->addView(pending);
        } else {
            // An answered row takes the name from the reply entry, not from the chain, so the two
            // can differ. The blank separates it from the time on the same line.
            name->setText(textOrEmpty(entry, "userName") + " ");
            auto time = VMPlugin::createTextView();
            time->setText(formatTime(entry.getLong("replytime"), "yyyy年MM月dd日 HH:mm"));
            time->setTextColor(kGrey);
            firstLine->addView(time);
            auto opinion = VMPlugin::createTextView();
            opinion->setText(textOrEmpty(entry, "replyBody"));
            middle->addView(opinion);
            auto stamp = VMPlugin::createImageView();
            stamp->setLayoutParams(VMPlugin::createLinearLP(getDpValue(act, 48), getDpValue(act, 48)));
            // Only "1" and "0" reach this branch, so anything but "1" is "0" here.
            stamp->setImageDrawable(entry.getString("replystatus") == "1" ? look.agree : look.disagree);
            row->addView(stamp);
        }
        container.addView(row);
    }
}

}  // namespace vm::common::approval
