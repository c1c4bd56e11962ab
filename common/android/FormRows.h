#pragma once

#include <functional>
#include <string>

#include "host/android/APITask.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::android {
class Activity;
}

namespace vm::common {

// The small builders the Android screens share.

// A linear layout of the orientation (LinearLayout::HORIZONTAL or VERTICAL); the second form
// also sets its layout parameters (MATCH_PARENT, WRAP_CONTENT or pixels).
android::LinearLayoutPtr linearLayout(int orientation);
android::LinearLayoutPtr linearLayout(int orientation, int width, int height);

// The layout parameters of a child that shares the width of a horizontal row by weight:
// width 0, the height given, and the weight.
android::LayoutParamsPtr weighted(int height = android::WRAP_CONTENT, double weight = 1);

// A text view of the text size.
android::TextViewPtr sizedText(double size);

// The rows of a form, appended to the form's vertical layout: a white row 45 high with the
// side padding, and under it a line one pixel high in DDDDDD.
android::LinearLayoutPtr addFormRow(android::Activity* act, android::LinearLayout& form);
// The parts of a form row (a horizontal layout): its caption, size 16 in grey 666666 and as
// wide as its text; a value that opens a chooser, size 16 with the chevron (the plugin's
// picture) at its end, and the hint it shows while it is empty; a field typed in place, size
// 16 with its hint. Values and typed fields take the rest of the row's width.
android::TextViewPtr addRowCaption(android::LinearLayout& row, const std::string& text);
android::TextViewPtr addChooserValue(android::LinearLayout& row, const android::DrawablePtr& chevron,
                                     const std::string& text = "", const std::string& hint = "");
android::EditTextPtr addRowInput(android::LinearLayout& row, const std::string& hint);
// The click listener of a view: runs `action`.
void onClick(android::View& view, std::function<void()> action);

// An item request of the feature's server function for the company of the login values,
// with the action: its first posted fields are "func" and "ticket" (or "ticket" and "func",
// as some screens post them; or "func" alone, where a screen posts "ticket" among its own
// fields). The caller adds its fields, names the column view (and a completion command) and
// starts it.
enum class TaskLead { FunctionFirst, TicketFirst, FunctionOnly };
android::APITaskPtr newItemTask(const std::string& function, const std::string& action,
                                TaskLead lead = TaskLead::FunctionFirst);

}  // namespace vm::common
