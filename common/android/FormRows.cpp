/*
 * Assembles the views of a form and the API task that posts its data. addFormRow returns an empty
 * row already attached to the form, and the caption, value and input builders append to it in call
 * order, so a caption is added before its value. newItemTask only fills a task in; sending it is
 * left to the caller.
 */
#include "common/android/FormRows.h"

#include "common/android/Dialogs.h"
#include "host/android/Delegates.h"
#include "host/android/VMPlugin.h"

namespace vm::common {

using namespace android;

LinearLayoutPtr linearLayout(int orientation) {
    auto l = VMPlugin::createLinearLayout();
    l->setOrientation(orientation);
    return l;
}

LinearLayoutPtr linearLayout(int orientation, int width, int height) {
    auto l = linearLayout(orientation);
    l->setLayoutParams(VMPlugin::createLinearLP(width, height));
    return l;
}

LayoutParamsPtr weighted(int height, double weight) {
    // Width 0 leaves the width to the weight: two such children of weight 1 in a row with 300
    // pixels to share get 150 each.
    auto lp = VMPlugin::createLinearLP(0, height);
    VMPlugin::setValue(lp, "weight", weight);
    return lp;
}

TextViewPtr sizedText(double size) {
    auto t = VMPlugin::createTextView();
    t->setTextSize(size);
    return t;
}

LinearLayoutPtr addFormRow(Activity* act, LinearLayout& form) {
    auto row = linearLayout(LinearLayout::HORIZONTAL);
    row->setGravity(gravity::CENTER_VERTICAL);
    int pad = getDpValue(act, 10);
    row->setPadding(pad, 0, pad, 0);
    // Colours are alpha first; without the leading FF the background would be fully transparent.
    row->setBackgroundColor(0xFFFFFFFFu);
    form.addView(row, VMPlugin::createLinearLP(MATCH_PARENT, getDpValue(act, 45)));
    // The line is a child of the form, not of the row, so each call adds two children and hiding
    // the row alone leaves its line visible.
    auto line = VMPlugin::createLinearLayout();
    line->setBackgroundColor(0xFFDDDDDDu);
    form.addView(line, VMPlugin::createLinearLP(MATCH_PARENT, 1));
    return row;
}

TextViewPtr addRowCaption(LinearLayout& row, const std::string& text) {
    auto t = sizedText(16);
    t->setText(text);
    t->setTextColor(0xFF666666u);
    row.addView(t, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    return t;
}

TextViewPtr addChooserValue(LinearLayout& row, const DrawablePtr& chevron, const std::string& text,
                            const std::string& hint) {
    auto t = sizedText(16);
    t->setText(text);
    t->setHint(hint);
    // The order is left, top, right, bottom, which puts the chevron at the right.
    t->setCompoundDrawables(nullptr, nullptr, chevron, nullptr);
    row.addView(t, weighted());
    return t;
}

EditTextPtr addRowInput(LinearLayout& row, const std::string& hint) {
    auto e = VMPlugin::createEditText();
    e->setTextSize(16);
    e->setHint(hint);
    row.addView(e, weighted());
    return e;
}

void onClick(View& view, std::function<void()> action) {
    view.setOnClickListener(delegateUtil::createOnClick({std::move(action)}));
}

APITaskPtr newItemTask(const std::string& function, const std::string& action, TaskLead lead) {
    auto db = VMPlugin::createDBUtil();
    auto task = VMPlugin::createAPITask();
    task->setCompanyId(db->getCompanyId());
    task->setAction(action);
    // The cases differ in the order of the posted fields. FunctionOnly does not call checkTicket,
    // so the caller must add the ticket itself.
    switch (lead) {
        case TaskLead::FunctionFirst:
            task->addPostParam("func", function);
            task->addPostParam("ticket", db->checkTicket());
            break;
        case TaskLead::TicketFirst:
            task->addPostParam("ticket", db->checkTicket());
            task->addPostParam("func", function);
            break;
        case TaskLead::FunctionOnly:
            task->addPostParam("func", function);
            break;
    }
    return task;
}

}  // namespace vm::common
