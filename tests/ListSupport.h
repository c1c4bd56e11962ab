#pragma once

#include <string>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Layouts.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/testing/Session.h"

namespace vm::harness {

// What the list tests of the tabbed lists read.

// What the iOS list's table header (its tabs) shows, the texts joined.
inline std::string iosHeader(Session& s) {
    std::string out;
    ui::forEachInTree(*s.first<ios::TableView>()->tableHeaderView(), [&](ui::Widget& w) {
        if (w.showsText() && w.isShown()) out += w.shownText();
    });
    return out;
}

// The reusable row view that shows row n of the top iOS list; null when none does.
inline ios::View* iosCell(Session& s, int row) {
    auto* list = dynamic_cast<ios::FunctionListController*>(s.host().topIosController());
    return list ? list->cellForRow(row).get() : nullptr;
}

// The layout of the row holder that shows row n of the top Android list; null when none does.
inline android::View* androidRow(Session& s, int row) {
    auto* view = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
    auto* holder = view ? view->getListView()->holderForRow(row) : nullptr;
    return holder ? holder->getLayout().get() : nullptr;
}

// Whether a picture of that name is shown under the widget.
inline bool showsImage(ui::Widget& root, const std::string& name) {
    bool found = false;
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (!w.isShown()) return;
        if (auto* iv = dynamic_cast<ios::ImageView*>(&w); iv && iv->image() && iv->image()->name == name) found = true;
        if (auto* av = dynamic_cast<android::ImageView*>(&w); av && av->getDrawable() && av->getDrawable()->name() == name)
            found = true;
    });
    return found;
}

// The text colour ("#RRGGBB") of the label or text view showing the text; "none" when no such
// widget shows it, empty for a text view of the platform's colour.
inline std::string labelColour(Session& s, const std::string& text) {
    auto* w = s.find(text);
    if (auto* l = dynamic_cast<ios::Label*>(w)) return l->textColor().hex();
    if (auto* t = dynamic_cast<android::TextView*>(w)) return t->getTextColor() ? t->getTextColor()->hex() : "";
    return "none";
}

}  // namespace vm::harness
