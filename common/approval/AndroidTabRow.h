#pragma once

#include <functional>
#include <string>

#include "common/approval/TabTexts.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::common::approval {

// How an Android tab row is drawn: the captions' text size, the height of the caption row
// and whether it is white, the height of the bar under it (both in pixels) and whether the
// bar's cells are plain views (else linear layouts). The three-tab lists of the approval
// family draw it as AndroidTabbedList does; the attendance list draws it its own way.
struct AndroidTabRowLook {
    double captionSize = 16;
    int captionHeight = 0;
    bool whiteCaptions = true;
    int barHeight = 2;
    bool plainBarCells = false;
};

// The tab row of an Android list: three captions of equal width in one row and, under it, a
// bar of three equal cells. The selected tab's caption and cell are in the selected colour,
// the other captions in the other colour and their cells white. A list adds both rows as
// header views of its list view.
class AndroidTabRow {
public:
    // Builds both rows with the captions as the texts give them; a caption's tap calls
    // onTap with its tab (0 to 2). Tab 0 is drawn selected.
    void build(const TabTexts& texts, const AndroidTabRowLook& look, std::function<void(int tab)> onTap);
    android::LinearLayoutPtr captions() const { return captions_; }
    android::LinearLayoutPtr bar() const { return bar_; }

    void select(int tab);
    void setCaption(int tab, const std::string& text);

private:
    TabTexts texts_;
    android::LinearLayoutPtr captions_, bar_;
    android::TextView* labels_[3] = {nullptr, nullptr, nullptr};
    android::View* cells_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace vm::common::approval
