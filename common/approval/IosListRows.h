#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace vm::common::approval {

// The parts that the row views of the iOS three-tab lists of the approval family share. A
// row view is a white card; a sent row shows a title line with the status at its right and
// the reason below it, a received or archived row the proposer's round portrait, the name and
// a second line; every row has the submit date and time at its right, one above the other.
//
// A sibling's row view builds its parts on its first applyData and fills them on each:
//     addSubmitTimeLabels(*this, date_, time_);     ...     showSubmitTime(row, *date_, *time_);

// The three layouts of a reusable row view, one card of its row-view class per tab (sent,
// received, archived), built on the row's first fill and found again by their tags after it.
// A list's fill:
//     auto rows = IosTabRows<VMKMySendApprove, VMKMyReceiveApprove, VMKPigeonholeApprove>::of(*rowView, vmViewWidth());
//     rows.fill(categoryId(), row);
template <class Sent, class Received, class Archived>
struct IosTabRows {
    Sent* sent = nullptr;
    Received* received = nullptr;
    Archived* archived = nullptr;

    static constexpr int kSentTag = 201, kReceivedTag = 202, kArchivedTag = 203;

    // The layouts of the row view: white cards 90 points high below a 10-point grey gap, made
    // on its first use, when `built` may add to them. The row-view classes are made of the
    // card's frame and `extra`, the further arguments of their constructors (the project
    // applications' rows take the list's pictures):
    //     auto rows = Rows::of(*rowView, vmViewWidth(), {}, &images_);
    template <class... Extra>
    static IosTabRows of(ios::View& rowView, double width, const std::function<void(IosTabRows&)>& built = {},
                         const Extra&... extra) {
        IosTabRows rows{rowView.viewWithTagAs<Sent>(kSentTag), rowView.viewWithTagAs<Received>(kReceivedTag),
                        rowView.viewWithTagAs<Archived>(kArchivedTag)};
        if (rows.sent && rows.received && rows.archived) return rows;
        rowView.setBackgroundColor(ios::colorWithHexString("EEEEEE"));
        ios::Rect card{0, 10, width, 90};
        auto s = std::make_shared<Sent>(card, extra...);
        auto r = std::make_shared<Received>(card, extra...);
        auto a = std::make_shared<Archived>(card, extra...);
        s->setTag(kSentTag);
        r->setTag(kReceivedTag);
        a->setTag(kArchivedTag);
        rows = IosTabRows{s.get(), r.get(), a.get()};
        if (built) built(rows);
        for (auto& v : {ios::ViewPtr(s), ios::ViewPtr(r), ios::ViewPtr(a)}) {
            v->setBackgroundColor(ios::colors::white());
            rowView.addSubview(v);
        }
        return rows;
    }

    // Shows the layout of the tab, filled from the row, and hides the others.
    void fill(long long tab, const Json& row) {
        sent->setHidden(tab != 0);
        received->setHidden(tab != 1);
        archived->setHidden(tab != 2);
        if (tab == 0) sent->applyData(row);
        else if (tab == 1) received->applyData(row);
        else if (tab == 2) archived->applyData(row);
    }
};

// The submit date and time at the right of a row's card.
void addSubmitTimeLabels(ios::View& card, ios::LabelPtr& date, ios::LabelPtr& time);
// Fills them from the row's "submitTime" ("%m月%d日" and "%H:%M"; empty without one).
void showSubmitTime(const Json& row, ios::Label& date, ios::Label& time);

// The proposer's round portrait at the left of a received or archived row.
ios::ImageViewPtr addPortrait(ios::View& card);
// Shows the placeholder (the plugin's picture) until the portrait of the row's proposer (the
// user id under `idKey`: "proposerID" in the leave's and the trip's rows, "proposer" in the
// project applications') has loaded.
void showPortrait(ios::ImageView& portrait, const Json& row, const ios::ImagePtr& placeholder,
                  const char* idKey = "proposerID");

// Whether an archived row shows its status: in approval, approved or not approved ("2" to
// "4"); the leave's and the trip's rows only to an approver (viewer role "1", or "0"), the
// project applications' to everyone.
bool archivedRowShowsStatus(const Json& status);
bool archivedRowShowsStatus(const Json& status, const Json& role);

// The status text of a code in its iOS colour; empty for a code outside 0 to 5.
void showStatus(ios::Label& label, const Json& code);

}  // namespace vm::common::approval
