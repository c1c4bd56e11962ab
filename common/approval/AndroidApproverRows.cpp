/*
 * Keeps the approver chain of a screen as numbered slots and draws a member row for those added
 * with a container attached. arr holds the ids and rows_ the widgets, both keyed by the same slot
 * number, which the row's delete button also carries. Deleting empties a slot but leaves its
 * number in place, so the other buttons stay right. joined and holds read only arr, so slots
 * without a row count just the same.
 */
#include "common/approval/AndroidApproverRows.h"

#include "common/IdList.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/Delegates.h"
#include "host/android/VMPlugin.h"

namespace vm::common::approval {

using namespace vm::android;

// Only the raw pointer is kept, so the container must outlive its use here. Without one, add still
// stores ids but draws nothing.
void AndroidApproverRows::attach(const LinearLayoutPtr& container) {
    container_ = container.get();
}

void AndroidApproverRows::add(const std::string& idWithComma, const std::string& name) {
    int slot = index++;
    // Stored before the container check, so the chain is complete even when no row can be drawn.
    arr[slot] = idWithComma;
    if (!container_) return;
    int dp10 = getDpValue(look_.act, 10);
    auto row = VMPlugin::createLinearLayout();
    row->setOrientation(LinearLayout::HORIZONTAL);
    row->setGravity(gravity::CENTER_VERTICAL);
    row->setPadding(dp10, 0, dp10, 0);
    row->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, getDpValue(look_.act, 45)));
    auto nameLp = weighted();
    // A delete text chooses the one-field look with a text button; without it the row gets
    // caption, name and a picture button.
    bool textButton = !look_.deleteText.empty();
    if (textButton) {
        auto field = VMPlugin::createEditText();
        field->setText(look_.caption + name);
        field->setTextSize(16);
        // Without key listener and focus the edit field only displays the name; typing into it
        // would not change the stored id.
        field->setKeyListener(false);
        field->setFocusable(false);
        field->setCompoundDrawables(nullptr, nullptr, look_.arrowImage, nullptr);
        row->addView(field, nameLp);
    } else {
        auto caption = VMPlugin::createTextView();
        caption->setText(look_.caption);
        caption->setTextSize(16);
        caption->setTextColor(0xFF666666u);
        row->addView(caption, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
        auto nameText = VMPlugin::createTextView();
        nameText->setText(name);
        nameText->setTextSize(16);
        row->addView(nameText, nameLp);
    }
    auto del = VMPlugin::createButton();
    if (textButton) {
        del->setText(look_.deleteText);
        del->setTextColor(0xFFFFFFFFu);
        del->setBackgroundColor(0xFF45BDE4u);
    } else {
        del->setBackgroundDrawable(look_.deleteImage);
    }
    del->setTag(Json(slot));
    // Captures this, so the object must stay at its address while its rows can be tapped. The slot
    // is emptied before onDeleted runs, so a handler that calls joined already gets the chain
    // without it.
    del->setOnClickListener(delegateUtil::createOnClick({[this, slot] {
        remove(slot);
        if (onDeleted) onDeleted(slot);
    }}));
    if (textButton) row->addView(del, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    else row->addView(del, VMPlugin::createLinearLP(getDpValue(look_.act, 25), getDpValue(look_.act, 25)));
    auto line = VMPlugin::createLinearLayout();
    line->setBackgroundColor(0xFFDDDDDDu);
    line->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, 1));
    rows_[slot] = RowWidgets{row.get(), line.get()};
    container_->addView(row);
    container_->addView(line);
}

// With "5," in slot 1 and "8," in slot 2, remove(1) leaves "" and "8,", and a later add still gets
// slot 3. An unknown slot, or one removed before, changes nothing on screen.
void AndroidApproverRows::remove(int slot) {
    auto it = arr.find(slot);
    if (it == arr.end()) return;
    it->second.clear();
    // Slots made by addSlot, or without a container, have no widgets; emptying the id is all they
    // need.
    auto r = rows_.find(slot);
    if (r == rows_.end()) return;
    // Copied because erasing the entry ends the iterator's validity.
    RowWidgets w = r->second;
    rows_.erase(r);
    if (container_) {
        container_->removeView(w.line);
        container_->removeView(w.row);
    }
}

void AndroidApproverRows::clear() {
    if (container_)
        for (auto& [slot, w] : rows_) {
            container_->removeView(w.line);
            container_->removeView(w.row);
        }
    rows_.clear();
    arr.clear();
    // Numbering may restart only because every row, and with it every button carrying an old
    // number, is gone.
    index = 1;
}

void AndroidApproverRows::load(const std::string& ids, const std::string& names) {
    clear();
    auto nameList = split_strName_strChar(names, ",");
    auto idList = split_strName_strChar(ids, ",");
    // Ids beyond the last name are dropped. A "null" name skips its id as well but uses up no
    // slot, so ids "5,6,7" with names "A,null,C" fill slots 1 and 2 with "5," and "7,".
    for (std::size_t i = 0; i < idList.size() && i < nameList.size(); ++i)
        if (nameList[i] != "null") add(idList[i] + ",", nameList[i]);
}

std::string AndroidApproverRows::joined() const {
    std::string out;
    // The map iterates by ascending slot number, which is the order the approvers were added in.
    for (auto& [slot, id] : arr) out += id;
    return postedIdList(out);
}

bool AndroidApproverRows::holds(const std::string& idWithComma) const {
    // Emptied slots hold the empty text and would match an empty argument. Whole texts are
    // compared, so "5," is not found in a slot holding "15,".
    if (idWithComma.empty()) return false;
    for (auto& [slot, id] : arr)
        if (id == idWithComma) return true;
    return false;
}

}  // namespace vm::common::approval
