/*
 * Builds the text editor in one of three layouts and leads their controls to the same two
 * handlers, confirm and cancel. Confirming hands the text to store() and then closes the editor;
 * cancelling only closes it. The fields and the owner are to be set before the view loads, since
 * viewDidLoad() reads the text and font size once.
 */
#include "common/ios/ModalTextEditor.h"

#include "host/ios/Button.h"

namespace vm::common {

ModalTextEditor::ModalTextEditor(Layout layout, std::string title, ios::ImagePtr backImage, TextEditorLook look)
    : layout_(layout), title_(std::move(title)), look_(std::move(look)), backImage_(std::move(backImage)) {}

void ModalTextEditor::viewDidLoad() {
    ios::VMViewController::viewDidLoad();
    double w = vmViewWidth();
    double y = topY() + 10;
    if (layout_ != Layout::Buttons) setTitle(title_);
    if (layout_ == Layout::DoneBar) {
        auto backControl = ios::View::create(ios::Rect{5, 7, 70, 30});
        auto icon = ios::ImageView::create(ios::Rect{0, 5, 12, 20});
        icon->setImage(backImage_);
        backControl->addSubview(icon);
        auto label = ios::Label::create(ios::Rect{15, 0, 50, 30});
        label->setText("返回");
        backControl->addSubview(label);
        backControl->addTapGesture([this] { doCancelClick(); });
        navigationBar().addSubview(backControl);
        auto done = addRightBarButton(-1);
        done->setTitle("完成");
        done->addTarget([this] { doConfirmClick(); });
    } else if (layout_ == Layout::ConfirmBar) {
        auto back = addLeftBarButton(-1);
        back->setTitle("返回");
        // Without an image the button keeps its title alone.
        if (backImage_) back->setImage(backImage_);
        back->addTarget([this] { doCancelClick(); });
        auto ok = addRightBarButton(-1);
        ok->setTitle("确定");
        ok->addTarget([this] { doConfirmClick(); });
    }
    if (look_.page) view()->setBackgroundColor(*look_.page);
    // The inset is taken off both sides: on a page 320 wide, an inset of 10 gives a text area of
    // 300.
    text_ = ios::TextView::create(ios::Rect{look_.inset, y, w - 2 * look_.inset, look_.height});
    text_->setBorder(1, ios::colors::lightGray());
    text_->setFont(ios::systemFontOfSize(textSize));
    // A change to contentText after this point no longer reaches the text area.
    text_->setText(contentText);
    view()->addSubview(text_);
    if (layout_ == Layout::Buttons) {
        // Both buttons follow the text area's height: with 180 they sit 190 points below its top.
        // On a page 320 wide the right one spans 210 to 310.
        auto back = ios::Button::create(ios::Rect{10, y + look_.height + 10, 100, 40});
        back->setTitle("返回");
        back->addTarget([this] { doCancelClick(); });
        view()->addSubview(back);
        auto ok = ios::Button::create(ios::Rect{w - 110, y + look_.height + 10, 100, 40});
        ok->setTitle("确定");
        ok->addTarget([this] { doConfirmClick(); });
        view()->addSubview(ok);
    }
    // The keyboard is asked for last, once the text area is filled and part of the page.
    text_->becomeFirstResponder();
}

void ModalTextEditor::doConfirmClick() {
    // Dismissal may release the last other reference to the editor, so this one keeps it alive
    // until the method returns. The editor must therefore be owned by a shared pointer.
    auto keep = shared_from_this();
    // The text is stored before dismissal, so the owner has it when it comes back into view. If
    // the view never loaded there is no text area, and contentText is stored as it stands.
    store(text_ ? text_->text() : contentText);
    if (owner_) owner_->dismissModalViewControllerAnimated(true);
    else dismissModalViewControllerAnimated(true);
}

// Closes like doConfirmClick(), through the owner or directly when there is none, but without
// calling store().
void ModalTextEditor::doCancelClick() {
    auto keep = shared_from_this();
    if (owner_) owner_->dismissModalViewControllerAnimated(true);
    else dismissModalViewControllerAnimated(true);
}

}  // namespace vm::common
