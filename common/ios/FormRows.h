#pragma once

#include <functional>
#include <string>

#include "host/ios/Button.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/VMViewController.h"
#include "host/ios/View.h"

namespace vm::common {

// The small builders the iOS screens share.

// Adds a label of the frame, with the text, in the system font of the size (the label's own
// 17 points unless given) or in the font given.
ios::LabelPtr addLabel(ios::View& into, ios::Rect frame, const std::string& text = "", double size = 17);
ios::LabelPtr addLabel(ios::View& into, ios::Rect frame, const std::string& text, ios::Font font);

// Adds a form row: a white panel of the frame with a thin DDDDDD border.
ios::ViewPtr addRowPanel(ios::View& into, ios::Rect frame);

// Shows a wrapped value (a task name, a description) in its row: the row stays `rowHeight`
// high with the value at `valueY` while the text fits, else it becomes the text's height plus
// 10 points with the value 5 points from its top. Gives whether the row grew.
bool showWrappedValue(ios::View& row, ios::Label& value, const std::string& text, double rowHeight, double valueY);

// Adds the hint "必填" of a required row: small light grey text near the row's right end.
ios::LabelPtr addRequiredHint(ios::View& row);
// Adds the chevron of a row that opens a chooser (the plugin's picture) at the row's right end.
ios::ImageViewPtr addChevron(ios::View& row, const ios::ImagePtr& image);

// The bottom bar of a new request's form, `height` high along the bottom of the screen: the
// send button (45BDE4, titled `sendTitle`) on the left half, "保存草稿" (F9B89C) on the right.
struct SendDraftButtons {
    ios::ButtonPtr send, draft;
};
SendDraftButtons addSendDraftBar(ios::VMViewController& screen, double height, const std::string& sendTitle,
                                 std::function<void()> onSend, std::function<void()> onDraft);

}  // namespace vm::common
