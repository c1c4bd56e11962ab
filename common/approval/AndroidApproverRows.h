#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/android/Activity.h"
#include "host/android/Layouts.h"

namespace vm::common::approval {

// How an Android screen draws its approver member rows: the caption and the name on one
// line, a delete button with the plugin's picture, and a separator line under each row.
struct AndroidApproverRowLook {
    std::string caption;                 // the leave form's "审批人       "
    android::DrawablePtr deleteImage;   // the plugin's "img_delete.png"
    android::Activity* act = nullptr;   // for the sizes
    // The general application form's rows: the caption and the name in one field that takes
    // no typing, with this arrow at its right end, and a button of the delete text ("删除",
    // white on 45BDE4) in place of the picture.
    std::string deleteText = {};
    android::DrawablePtr arrowImage = nullptr;
};

// The approver slots of an Android approval screen and their member rows. A sibling screen
// keeps one, sets its look (the leave form's: {"审批人       ", its "img_delete.png", act}),
// attaches it to the container of its member rows and adds each pick that PickRules lets
// through. Slot n (from 1)
// holds one approver's user id followed by a comma, or the empty text once its row has been
// deleted; slots are never removed or renumbered, and `index` is the next slot. The chain is
// every slot joined in slot order, the deleted ones giving nothing, as an id list without
// empty entries.
class AndroidApproverRows {
public:
    std::map<int, std::string> arr;
    int index = 1;

    void setLook(AndroidApproverRowLook look) { look_ = std::move(look); }
    // The container the member rows are appended to, given once, before the first slot.
    void attach(const android::LinearLayoutPtr& container);

    // Stores the id (followed by its comma) in slot `index`, appends its member row with a
    // delete button that carries the slot number, and raises `index`.
    void add(const std::string& idWithComma, const std::string& name);
    // Stores the id in slot `index` and raises `index`, with no member row (an approver's
    // additions on a detail whose member rows belong to a form that is not shown).
    void addSlot(const std::string& idWithComma) { arr[index++] = idWithComma; }
    // Removes the row and the line of the slot and empties the slot.
    void remove(int slot);
    // Removes every row and slot; the next slot is 1 again.
    void clear();
    // Starts again from a stored chain: its id list and name list with the empty pieces of
    // both dropped, then paired in order (a name that reads "null" adds no row), so that each
    // row shows the approver whose id it holds and the chain posts no empty entry.
    void load(const std::string& ids, const std::string& names);

    std::string joined() const;
    // Whether some slot holds exactly this text (an emptied slot never does).
    bool holds(const std::string& idWithComma) const;
    bool allEmpty() const { return joined().empty(); }

    // After a delete button has removed its row.
    std::function<void(int slot)> onDeleted;

private:
    struct RowWidgets {
        android::View* row = nullptr;
        android::View* line = nullptr;
    };
    AndroidApproverRowLook look_;
    android::LinearLayout* container_ = nullptr;
    std::map<int, RowWidgets> rows_;
};

}  // namespace vm::common::approval
