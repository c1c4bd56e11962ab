#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Layouts.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Host.h"
#include "host/testing/Session.h"

namespace vm::harness {

inline constexpr const char* kTrip = "companybusiness";
// 2015-03-04 14:30 in China Standard Time, a Wednesday.
inline constexpr long long kMarch4At1430 = 1425450600;

// A session on the real package, in China Standard Time, at 2015-03-05 09:00 (a Thursday),
// signed in as user 1001 张三.
inline Session tripSession(sim::Os os) { return standardSession(os); }

inline Json member(const std::string& id, const std::string& name) { return Json{{"userid", id}, {"nickname", name}}; }

// The texts shown under a widget, in tree order, joined with "|" (hidden ones left out).
inline std::string shownTexts(ui::Widget& root) {
    std::string out;
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (w.showsText() && w.isShown() && !w.shownText().empty()) out += (out.empty() ? "" : "|") + w.shownText();
    });
    return out;
}

// Whether a picture of that name is shown under the widget.
inline bool showsImage(ui::Widget& root, const std::string& name) {
    bool found = false;
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (w.isShown() && w.showsImage(name)) found = true;
    });
    return found;
}

// The colour of the topmost label showing the text ("#RRGGBB"; "none" when none shows it).
inline std::string textColour(Session& s, const std::string& text) {
    auto* w = s.find(text);
    if (auto* l = dynamic_cast<ios::Label*>(w)) return l->textColor().hex();
    if (auto* t = dynamic_cast<android::TextView*>(w)) return t->getTextColor() ? t->getTextColor()->hex() : "";
    return "none";
}

// Row n of the list on top, as it is drawn.
inline ui::Widget* listRow(Session& s, int n) {
    if (auto* list = dynamic_cast<ios::FunctionListController*>(s.host().topIosController())) return list->cellForRow(n).get();
    auto* act = s.host().topActivity();
    auto* view = act ? dynamic_cast<android::FunctionListView*>(act->columnView().get()) : nullptr;
    auto* holder = view ? view->getListView()->holderForRow(n) : nullptr;
    return holder ? holder->getLayout().get() : nullptr;
}

}  // namespace vm::harness
