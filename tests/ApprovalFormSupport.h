#pragma once

#include <string>
#include <vector>

#include "host/android/TextView.h"
#include "host/ios/View.h"
#include "host/testing/Session.h"
#include "tests/FormSupport.h"

namespace vm::harness {

// What the tests of the approval family's forms (the new request forms and the drafts) read
// and do alike on their rows, approver rows and hints.

// iOS: the approver member rows (tags 3001, 3002 ...), each as its shown texts, top to bottom.
inline std::vector<std::string> iosMemberRows(Session& s) {
    std::vector<std::string> out;
    for (int i = 1; i < 20; ++i) {
        ui::Widget* row = nullptr;
        for (auto* v : s.findAll<ios::View>())
            if (v->tag == 3000 + i && v->isShown()) row = v;
        if (!row) break;
        out.push_back(shownTexts(*row));
    }
    return out;
}

// iOS: one approver picked through the add row ("审 批 人", "继续添加" once the chain has one).
inline void addIosApprover(Session& s, const std::string& id, const std::string& name) {
    s.tap(s.shows("继续添加") ? "继续添加" : "审 批 人");
    s.members(Json::array({member(id, name)}));
}

// Whether the "必填" hint of the row showing the caption is shown.
inline bool hintShownAfter(Session& s, const std::string& caption) {
    for (auto& child : s.get(caption).parent()->children())
        if (child->shownText() == "必填") return child->isShown();
    return false;
}

// Android: the approver member rows of the caption, each as its shown texts, top to bottom.
inline std::vector<std::string> androidMemberRows(Session& s, const std::string& caption) {
    std::vector<std::string> out;
    for (auto* t : s.findAll<android::TextView>())
        if (t->getText() == caption && t->isShown()) out.push_back(shownTexts(*t->parent()));
    return out;
}

// Android: the members picked through the chooser value after the caption.
inline void pick(Session& s, const std::string& caption, const Json& members) {
    s.tapValue(caption);
    s.members(members);
}

// Android: one approver picked through the add row, which shows the first of the texts shown.
inline void addAndroidApprover(Session& s, const std::vector<std::string>& addRowTexts, const std::string& id,
                               const std::string& name) {
    for (auto& text : addRowTexts)
        if (s.shows(text)) {
            s.tap(text);
            s.members(Json::array({member(id, name)}));
            return;
        }
    throw HarnessError("no approver add row shows");
}

// Android: taps the delete button of the approver slot.
inline void tapDeleteOfSlot(Session& s, int slot) {
    for (auto* b : s.findAll<android::Button>())
        if (b->getTag() == Json(slot) && b->isShown()) return s.tapWidget(b);
    throw HarnessError("no delete button of slot " + std::to_string(slot));
}

}  // namespace vm::harness
