#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/sim/Json.h"

namespace vm::common::approval {

// Who sees which control on an approval detail, as one table per front-end: each row names a
// case (the list tab the detail was opened from, the request's status, the viewer's role,
// whether it is the viewer's own request) and what a viewer in that case gets: the page, and
// controls of the feature's own enumeration. Every row that matches adds its controls; the
// last matching row that names a page chooses the page (none matching: no page).
//
// A sibling detail writes its table at the top of its screen's file with its own controls,
// reads the viewer on every load and shows what decide() gives. The leave detail on Android,
// for example:
//     enum class Control { Recall, Decide, Archive, ReapplyAndDelete };
//     const std::vector<ControlRow<Control>> kControls = {
//         {{.statuses = {{0, 1, 2, 3, 4, 5}}}, DetailPage::Record, {}},
//         {{.statuses = {{0, 5}}, .own = Own::Yes}, DetailPage::Draft, {}},
//         {{.tabs = {{0}}, .statuses = {{1}}}, std::nullopt, {Control::Recall}},
//         {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{1}}}, std::nullopt, {Control::Decide}},
//         {{.tabs = {{0, 1}}, .statuses = {{4}}, .roles = except({2}), .own = Own::Yes}, std::nullopt,
//          {Control::ReapplyAndDelete}},
//         ...
//     };

// The values a decision input takes in a case: any (an empty list), one of the list, or,
// with `except`, any but those of the list.
struct Values {
    std::vector<long long> list = {};
    bool except = false;
    bool matches(long long value) const {
        if (list.empty()) return true;
        bool in = std::find(list.begin(), list.end(), value) != list.end();
        return except ? !in : in;
    }
};
inline Values except(std::vector<long long> list) { return Values{std::move(list), true}; }

enum class Own { Any, Yes, No };
enum class DetailPage { None, Record, Draft };

// The viewer of a loaded record: the tab ("pcatid"), the status, the role ("personType": 1
// approver, 2 copy-to person, 0 in the archive) as the front-end reads them, -1 where the
// record names none, and whether the request is the viewer's own.
struct Viewer {
    long long tab = -1;
    long long status = -1;
    long long role = -1;
    bool own = false;
};

struct ControlCase {
    Values tabs = {};
    Values statuses = {};
    Values roles = {};
    Own own = Own::Any;
    bool matches(const Viewer& v) const {
        return tabs.matches(v.tab) && statuses.matches(v.status) && roles.matches(v.role) &&
               (own == Own::Any || (own == Own::Yes) == v.own);
    }
};

template <class Control>
struct ControlRow {
    ControlCase when;
    std::optional<DetailPage> page;
    std::vector<Control> controls;
};

template <class Control>
struct Controls {
    DetailPage page = DetailPage::None;
    std::vector<Control> shown;
    bool has(Control c) const { return std::find(shown.begin(), shown.end(), c) != shown.end(); }
};

template <class Control>
Controls<Control> decide(const std::vector<ControlRow<Control>>& table, const Viewer& viewer) {
    Controls<Control> out;
    for (const auto& row : table) {
        if (!row.when.matches(viewer)) continue;
        if (row.page) out.page = *row.page;
        for (Control c : row.controls)
            if (!out.has(c)) out.shown.push_back(c);
    }
    return out;
}

// The front-ends' readings of a decision value. iOS: by numeric value, as wholeNumber reads it
// (a JSON number with no fraction, 2.0 reading 2, or a text of digits); -1 for anything else.
// Android (a value as getString reads it): the number whose decimal text it is exactly ("1",
// not "01"); -1 for anything else.
long long iosDecisionValue(const Json& value);
long long androidDecisionValue(const std::string& text);

}  // namespace vm::common::approval
