#pragma once

#include <memory>

#include "host/ios/View.h"

namespace vm::common::approval {

// The layouts of a reusable row of an iOS three-tab list: one row view per tab (sent,
// received, archived), made once per reusable row by the list's makers and laid as white cards
// on the row's EEEEEE background, tagged 201 to 203. At every binding the view of the selected
// tab (0 to 2; any other: none) shows and the others hide; the list fills the shown one.
//
// A sibling list calls it from commonListSetContentAtIndex_itemIndex:
//     auto rows = approval::tabLayouts<VMKMySendApprove, VMKMyReceiveApprove, VMKPigeonholeApprove>(
//         *rowView, tab, [&] { return std::make_shared<VMKMySendApprove>(card); }, ...);
//     if (tab == approval::kSent) rows.sent->applyData(row);
template <class Sent, class Received, class Archived>
struct TabLayouts {
    Sent* sent = nullptr;
    Received* received = nullptr;
    Archived* archived = nullptr;
};

template <class Sent, class Received, class Archived, class MakeSent, class MakeReceived, class MakeArchived>
TabLayouts<Sent, Received, Archived> tabLayouts(ios::View& rowView, int tab, MakeSent makeSent,
                                                MakeReceived makeReceived, MakeArchived makeArchived) {
    constexpr int kTag = 201;
    TabLayouts<Sent, Received, Archived> l{rowView.viewWithTagAs<Sent>(kTag), rowView.viewWithTagAs<Received>(kTag + 1),
                                           rowView.viewWithTagAs<Archived>(kTag + 2)};
    if (!l.sent || !l.received || !l.archived) {
        rowView.setBackgroundColor(ios::colorWithHexString("EEEEEE"));
        std::shared_ptr<Sent> s = makeSent();
        std::shared_ptr<Received> r = makeReceived();
        std::shared_ptr<Archived> a = makeArchived();
        int tag = kTag;
        for (ios::ViewPtr v : {ios::ViewPtr(s), ios::ViewPtr(r), ios::ViewPtr(a)}) {
            v->setTag(tag++);
            v->setBackgroundColor(ios::colors::white());
            rowView.addSubview(v);
        }
        l = {s.get(), r.get(), a.get()};
    }
    l.sent->setHidden(tab != 0);
    l.received->setHidden(tab != 1);
    l.archived->setHidden(tab != 2);
    return l;
}

// The tab of a list's row layout text ("0", "1" or "2"); -1 for any other.
inline int tabOfLayout(const std::string& layout) {
    return layout == "0" ? 0 : layout == "1" ? 1 : layout == "2" ? 2 : -1;
}

}  // namespace vm::common::approval
