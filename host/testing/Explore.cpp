#include "host/testing/Explore.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "host/android/Commands.h"
#include "host/ios/VMViewController.h"

namespace vm::harness {

namespace {

namespace command = vm::android::command;

// What a user can reach on the screen now: the texts and tags of widgets that react to taps.
std::vector<std::pair<std::string, int>> reachable(Session& s) {
    std::vector<std::pair<std::string, int>> out;
    std::set<std::string> seen;
    for (ui::Widget* layer : s.host().interactiveLayers())
        ui::forEachInTree(*layer, [&](ui::Widget& w) {
            if (!w.isShown() || !ui::tapTarget(&w)) return;
            if (w.showsText() && !w.shownText().empty()) {
                if (seen.insert(w.shownText()).second) out.emplace_back(w.shownText(), 0);
            } else if (w.tag != 0) {
                out.emplace_back("", w.tag);
            }
        });
    return out;
}

// Answers whatever came up (a sheet, an alert, a dialog, a picker) the way that goes furthest:
// confirm, else the first row, else cancel.
void answerOverlays(Session& s) {
    for (int guard = 0; guard < 10 && !s.host().overlays().empty(); ++guard) {
        std::size_t before = s.host().overlays().size();
        for (auto step : {+[](Session& x) { x.done(); }, +[](Session& x) { x.choose(0); }, +[](Session& x) { x.cancel(); }}) {
            try {
                step(s);
                break;
            } catch (const HarnessError&) {
            }
        }
        if (s.host().overlays().size() >= before && !s.host().overlays().empty())
            s.host().removeOverlay(s.host().overlays().back().root.get());
    }
    if (s.host().iosPicker() || s.host().androidPicker())
        s.members(Json::array({{{"userid", 1002}, {"nickname", nullptr}}, {{"userid", "x"}, {"nickname", 5}}}));
    if (s.host().iosPicker() || s.host().androidPicker()) s.membersNone();
}

// Goes back to `depth` screens, dismissing modal screens first.
void backTo(Session& s, std::size_t depth) {
    for (int guard = 0; guard < 10 && s.host().screens().size() > depth; ++guard) {
        answerOverlays(s);
        auto* top = s.host().topScreen();
        if (top->controller && !top->modals.empty()) {
            top->modals.back()->dismissModalViewControllerAnimated(false);
            s.idle();
            continue;
        }
        try {
            s.back();
        } catch (const HarnessError&) {
            break;
        }
    }
}

// Taps every control of the top screen once; a screen it opens is explored one level deeper.
void exploreScreen(Session& s, int level, ExploreOrder order) {
    std::size_t depth = s.host().screens().size();
    auto controls = reachable(s);
    if (order == ExploreOrder::LastFirst) std::reverse(controls.begin(), controls.end());
    for (auto& [text, tag] : controls) {
        if (s.host().screens().size() < depth) return;
        try {
            if (!text.empty()) s.tap(text);
            else s.tapTag(tag);
        } catch (const HarnessError&) {
        }
        answerOverlays(s);
        s.locationWithoutAddress(1, 2);
        if (level < 2 && s.host().screens().size() > depth) exploreScreen(s, level + 1, order);
        backTo(s, depth);
        // Leave modal screens (editors) opened by the tap as well.
        for (int guard = 0; guard < 5; ++guard) {
            auto* top = s.host().topScreen();
            if (!top || !top->controller || top->modals.empty()) break;
            top->modals.back()->dismissModalViewControllerAnimated(false);
            s.idle();
        }
    }
}

}  // namespace

void exploreEverything(Session& s, ExploreOrder order) {
    if (s.host().screens().empty()) return;
    exploreScreen(s, 1, order);
    if (!s.host().topActivity()) return;
    for (int cmd : {command::kRefresh, command::kMemberPickerResult, command::kLocationResult, command::kSignInDone,
                    command::kReplyDone, command::kMessageDone}) {
        if (!s.host().topActivity()) return;
        s.command(cmd, std::string("1"), Json{{"userlist", "x__"}});
    }
}

}  // namespace vm::harness
