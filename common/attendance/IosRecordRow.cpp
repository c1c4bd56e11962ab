/*
 * Lays out an attendance record inside a given parent view and fills it later, keeping no pointers
 * between the two steps. The build functions add subviews with fixed frames and tags; the fill
 * functions look them up again by tag and pass over those that are absent. The row and the
 * timeline are built separately, so a parent can have one without the other. Building comes first,
 * since filling creates nothing.
 */
#include "common/attendance/IosRecordRow.h"

#include "common/DateFormat.h"
#include "common/attendance/AttendanceCodes.h"
#include "common/ios/FormRows.h"
#include "host/ios/Record.h"

namespace vm::common::attendance {

namespace {

// The tags run from 7101 to 7110. Other subviews of the same parent must stay out of that range,
// or a lookup may find the wrong view.
enum Tag {
    kDate = 7101,
    kTime,
    kSignType,
    kAddress,
    kCommentIcon,
    kCommentCaption,
    kCommentCount,
    kLineAbove,
    kStatusImage,
    kLineBelow,
};

ios::LabelPtr addLabel(ios::View& parent, int tag, ios::Rect frame, double size, const ios::Color& colour) {
    auto label = common::addLabel(parent, frame, "", size);
    label->setTag(tag);
    label->setTextColor(colour);
    return label;
}

ios::ImageViewPtr addImage(ios::View& parent, int tag, ios::Rect frame, const ios::ImagePtr& image) {
    auto view = ios::ImageView::create(frame);
    view->setTag(tag);
    view->setImage(image);
    parent.addSubview(view);
    return view;
}

template <class T>
T* tagged(ios::View& parent, int tag) {
    // Gives null both when no view has the tag and when the view found is of another type, so
    // callers test one pointer for both cases.
    return dynamic_cast<T*>(subviewWithTag(parent, tag));
}

}  // namespace

ios::View* subviewWithTag(ios::View& parent, int tag) { return parent.subviewWithTag(tag); }

// Each call adds a new set of subviews under the same tags, so a parent should get it once;
// hasIosRecordRow tells whether it has been done.
void buildIosRecordRow(ios::View& parent, const ios::ImagePtr& messageIcon, int addressLines) {
    const ios::Color grey = ios::colorWithHexString(kLightGrey);
    addLabel(parent, kDate, ios::Rect{10, 6, 50, 16}, 13, grey);
    addLabel(parent, kTime, ios::Rect{10, 24, 50, 16}, 13, grey);
    addLabel(parent, kSignType, ios::Rect{10, 42, 50, 16}, 13, ios::colors::black());
    auto address = addLabel(parent, kAddress, ios::Rect{90, 4, 220, 36}, 14, ios::colors::darkGray());
    address->setNumberOfLines(addressLines);
    // The icon, caption and count sit side by side: 206 to 222, 224 to 254 and 254 to 310. The
    // last edge matches the address's right edge, 90 + 220 = 310.
    addImage(parent, kCommentIcon, ios::Rect{206, 45, 16, 14}, messageIcon);
    // Set here once, because fillIosRecordRow does not touch the caption.
    addLabel(parent, kCommentCaption, ios::Rect{224, 43, 30, 18}, 12, grey)->setText("评论");
    addLabel(parent, kCommentCount, ios::Rect{254, 43, 56, 18}, 12, grey);
}

// The date label stands for the whole row, as buildIosRecordRow always adds it. A timeline alone
// does not count.
bool hasIosRecordRow(ios::View& parent) { return subviewWithTag(parent, kDate) != nullptr; }

void fillIosRecordRow(ios::View& parent, const Json& record, const ios::Color& signTypeColour) {
    long long time = ios::integerForKey(record, "Time");
    if (auto* date = tagged<ios::Label>(parent, kDate)) date->setText(formatTime(time, "%m-%d"));
    if (auto* clock = tagged<ios::Label>(parent, kTime)) clock->setText(formatTime(time, "%H:%M"));
    if (auto* type = tagged<ios::Label>(parent, kSignType)) {
        if (auto text = signTypeText(ios::objectForKey(record, "workType"))) type->setText(*text);
        type->setTextColor(signTypeColour);
    }
    if (auto* address = tagged<ios::Label>(parent, kAddress)) address->setText(ios::stringForKey(record, "address"));
    if (auto* count = tagged<ios::Label>(parent, kCommentCount))
        count->setText("(" + ios::stringForKey(record, "totalEstimate") + ")");
}

void buildIosTimeline(ios::View& parent, const ios::ImagePtr& gray) {
    // The three pieces share the centre x = 71 (70 + 2 / 2 and 64 + 14 / 2) and run from y = 0 to
    // 65, so a row of another height needs other frames.
    addImage(parent, kLineAbove, ios::Rect{70, 0, 2, 25}, gray);
    // Starts without a picture; setIosStatusImage supplies one when the record's status is rated.
    addImage(parent, kStatusImage, ios::Rect{64, 25, 14, 14}, nullptr);
    addImage(parent, kLineBelow, ios::Rect{70, 40, 2, 25}, gray);
}

void setIosStatusImage(ios::View& parent, const Json& record, const ios::ImagePtr& normal) {
    // Returns before the view is looked up, so an unrated or missing status leaves the image view
    // untouched.
    if (!isRatedStatus(statusCode(ios::objectForKey(record, "status")))) return;
    if (auto* image = tagged<ios::ImageView>(parent, kStatusImage)) image->setImage(normal);
}

}  // namespace vm::common::attendance
