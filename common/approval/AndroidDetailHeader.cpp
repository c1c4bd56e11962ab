/*
 * Builds the head of a detail page and hands its views to the caller twice: inside the returned
 * layout, and through the references and pointers passed in, so that the caller can set the texts
 * and replace the picture later.
 */
#include "common/approval/AndroidDetailHeader.h"

#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

namespace vm::common::approval {

using namespace vm::android;

LinearLayoutPtr buildDetailHeader(Activity* act, const DrawablePtr& placeholder, ImageViewPtr& portrait,
                                  const std::array<HeaderLine, 2>& lines, HeaderLeft left) {
    auto header = linearLayout(LinearLayout::HORIZONTAL);
    int pad = getDpValue(act, 10);
    header->setPadding(pad, pad, pad, pad);
    portrait = VMPlugin::createImageView();
    portrait->setLayoutParams(VMPlugin::createLinearLP(getDpValue(act, 50), getDpValue(act, 50)));
    portrait->setImageDrawable(placeholder);
    header->addView(portrait);
    auto column = linearLayout(LinearLayout::VERTICAL);
    column->setLayoutParams(weighted());
    // Both pointers of a pair must point at live fields of the caller, since the new views are
    // written through them; with AsWide the left text gets no layout parameters here.
    for (auto [leftText, rightText] : lines) {
        auto line = linearLayout(LinearLayout::HORIZONTAL);
        *leftText = VMPlugin::createTextView();
        if (left == HeaderLeft::Weighted) (*leftText)->setLayoutParams(weighted());
        *rightText = VMPlugin::createTextView();
        (*rightText)->setGravity(gravity::RIGHT);
        line->addView(*leftText);
        line->addView(*rightText);
        column->addView(line);
    }
    header->addView(column);
    return header;
}

}  // namespace vm::common::approval
