/*
 * Draws three captions and the bar cells under them, and recolours both when the selection moves.
 * A tap only reports its tab through onTap; the receiver has to call select for the drawing to
 * follow.
 */
#include "common/approval/AndroidTabRow.h"

#include "common/android/FormRows.h"
#include "host/android/Delegates.h"
#include "host/android/VMPlugin.h"

namespace vm::common::approval {

using namespace vm::android;

void AndroidTabRow::build(const TabTexts& texts, const AndroidTabRowLook& look, std::function<void(int tab)> onTap) {
    texts_ = texts;
    captions_ = linearLayout(LinearLayout::HORIZONTAL);
    if (look.whiteCaptions) captions_->setBackgroundColor(Color::fromHex("FFFFFF"));
    captions_->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, look.captionHeight));
    bar_ = linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, look.barHeight);
    for (int i = 0; i < 3; ++i) {
        auto caption = sizedText(look.captionSize);
        caption->setText(texts_.captions[static_cast<std::size_t>(i)]);
        caption->setGravity(gravity::CENTER);
        caption->setOnClickListener(delegateUtil::createOnClick({[onTap, i] {
            if (onTap) onTap(i);
        }}));
        captions_->addView(caption, weighted(MATCH_PARENT));
        // A plain pointer kept for recolouring and renaming; the view itself belongs to the
        // caption row.
        labels_[i] = caption.get();
        ViewPtr cell = look.plainBarCells ? std::make_shared<View>() : ViewPtr(VMPlugin::createLinearLayout());
        bar_->addView(cell, weighted(MATCH_PARENT));
        cells_[i] = cell.get();
    }
    // Comes last because select colours the labels and cells stored by the loop, with the colours
    // from texts_.
    select(0);
}

// A tab outside 0 to 2 matches no index, so all three are drawn as unselected.
void AndroidTabRow::select(int tab) {
    Color selected = Color::fromHex(texts_.selected);
    for (int i = 0; i < 3; ++i) {
        if (labels_[i]) labels_[i]->setTextColor(i == tab ? selected : Color::fromHex(texts_.other));
        if (cells_[i]) cells_[i]->setBackgroundColor(i == tab ? selected : Color::fromHex("FFFFFF"));
    }
}

void AndroidTabRow::setCaption(int tab, const std::string& text) {
    // Before build the labels are null and the call does nothing.
    if (tab >= 0 && tab < 3 && labels_[tab]) labels_[tab]->setText(text);
}

}  // namespace vm::common::approval
