/*
 * Builds the widgets of an attendance row in code and later fills them from a JSON record. The two
 * halves meet in the holder's object list: the builder appends five text views in Slot order and
 * reports the index of the first, and the filler finds each one at that index plus its slot. The
 * index is therefore valid just for the holder it was built with.
 */
#include "common/attendance/AndroidRecordRow.h"

#include "common/DateFormat.h"
#include "common/android/Dialogs.h"
#include "common/attendance/AttendanceCodes.h"
#include "host/android/VMPlugin.h"

namespace vm::common::attendance {

namespace {

// Order of the widgets in the holder's objects.
enum Slot { kDate, kTime, kSignType, kAddress, kCount };

android::TextViewPtr addText(const android::LinearLayoutPtr& into, double size) {
    auto text = android::VMPlugin::createTextView();
    text->setTextSize(size);
    into->addView(text, android::VMPlugin::createLinearLP(android::WRAP_CONTENT, android::WRAP_CONTENT));
    return text;
}

android::LinearLayoutPtr column(int width) {
    auto layout = android::VMPlugin::createLinearLayout();
    layout->setOrientation(android::LinearLayout::VERTICAL);
    layout->setLayoutParams(android::VMPlugin::createLinearLP(width, android::MATCH_PARENT));
    return layout;
}

}  // namespace

android::LinearLayoutPtr buildAndroidRecordRow(const android::Activity* act, const RecordRowImages& images,
                                               android::RowObjects& objects, int& first) {
    auto row = android::VMPlugin::createLinearLayout();
    row->setOrientation(android::LinearLayout::HORIZONTAL);
    row->setLayoutParams(android::VMPlugin::createLinearLP(android::MATCH_PARENT, getDpValue(act, 65)));

    auto when = column(getDpValue(act, 60));
    auto date = addText(when, 13);
    auto time = addText(when, 13);
    auto type = addText(when, 13);
    date->setTextColor(ui::Color::fromHex(kLightGrey));
    time->setTextColor(ui::Color::fromHex(kLightGrey));
    row->addView(when);

    auto line = column(getDpValue(act, 20));
    line->setGravity(android::gravity::CENTER_HORIZONTAL);
    // Each picture is told apart by comparing it with images.status, so gray and status must be
    // different drawables. If they were the same, all three views would get the 14 dp size and no
    // line would stretch.
    for (const auto& picture : {images.gray, images.status, images.gray}) {
        auto image = android::VMPlugin::createImageView();
        image->setImageDrawable(picture);
        // The grey lines have height 0 and, below, weight 1, so they share what the status image
        // leaves: in a 65 dp row, (65 - 14) / 2 = 25.5 dp each.
        auto lp = picture == images.status ? android::VMPlugin::createLinearLP(getDpValue(act, 14), getDpValue(act, 14))
                                           : android::VMPlugin::createLinearLP(getDpValue(act, 2), 0);
        if (picture != images.status) android::VMPlugin::setValue(lp, "weight", 1);
        line->addView(image, lp);
    }
    row->addView(line);

    // -1 is Android's MATCH_PARENT; as the last child of the horizontal row, this column gets the
    // width left over by the 60 dp and 20 dp columns.
    auto where = column(-1);
    auto address = addText(where, 14);
    auto count = addText(where, 12);
    // setCompoundDrawables draws an icon at the bounds it already has, so they must be set first.
    // A null message skips this and leaves the count without an icon.
    if (images.message) images.message->setBounds(0, 0, getDpValue(act, 16), getDpValue(act, 14));
    count->setCompoundDrawables(images.message, nullptr, nullptr, nullptr);
    count->setGravity(android::gravity::RIGHT);
    row->addView(where);

    // Taken before the adds, so it is the index the date is about to get, even when the holder
    // already has other objects. The adds below must keep the order of Slot, or the filler writes
    // texts into the wrong views.
    first = objects.size();
    objects.add(date);
    objects.add(time);
    objects.add(type);
    objects.add(address);
    objects.add(count);
    return row;
}

void fillAndroidRecordRow(const android::RowObjects& objects, int first, const android::JSONObject& js,
                          const std::string& signTypeHex) {
    auto text = [&](int slot) { return objects.getAs<android::TextView>(first + slot); };
    std::string moment = formatTime(js.getLong("Time"), "yyyy-MM-dd HH:mm");
    // In "yyyy-MM-dd HH:mm" the sixth character starts "MM-dd" and the twelfth starts "HH:mm",
    // each five long; a change to the pattern must change these positions too.
    if (auto date = text(kDate)) date->setText(cut(moment, 6, 5));
    if (auto time = text(kTime)) time->setText(cut(moment, 12, 5));
    if (auto type = text(kSignType)) {
        // A missing "workType" becomes a null Json, for which signTypeText gives nothing, so the
        // row shows "work2".
        auto name = signTypeText(js.json().value("workType", Json()));
        type->setText(name ? *name : "work2");
        type->setTextColor(ui::Color::fromHex(signTypeHex));
    }
    if (auto address = text(kAddress)) android::VMPlugin::setViewText(address, js.getString("address"));
    if (auto count = text(kCount)) count->setText("(" + js.getString("totalEstimate") + ")");
}

}  // namespace vm::common::attendance
