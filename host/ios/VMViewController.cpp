/*
 * Gives a plugin screen its view, navigation bar, requests and modal screens, and ties callbacks
 * to its lifetime. The view and bar are created together by init, which view and the bar button
 * methods call when needed. Opening another screen can register a finish delegate on it, and
 * finishController with a record reports back there. endLife ends the token and detaches observers
 * and handlers while the object itself may still exist.
 */
#include "host/ios/VMViewController.h"

#include "host/ios/AlertView.h"
#include "host/ios/FormRequest.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/Platform.h"
#include "host/ios/VMControllerFinishDelegate.h"
#include "host/sim/Services.h"
#include "host/ui/PrintedText.h"

namespace vm::ios {

// The number carries no meaning; weak pointers to this object can tell whether the screen's life
// has ended.
VMViewController::VMViewController() : alive_(std::make_shared<int>(0)) {}

VMViewController::~VMViewController() {
    NotificationCenter::defaultCenter().removeObserver(this);
    // The view is shared and can outlive the screen, so its pointer back must be cleared.
    if (view_) view_->setController(nullptr);
}

void VMViewController::init() {
    // A repeated call keeps the existing view and bar, with all that was added to them.
    if (view_) return;
    auto& s = sim::Services::current().settings();
    view_ = std::make_shared<View>(Rect{0, 0, static_cast<double>(s.screenWidth), static_cast<double>(s.screenHeight)});
    view_->setBackgroundColor(colors::white());
    view_->setController(this);
    navigationBar_ = std::make_shared<NavigationBar>();
}

void VMViewController::setParams(const Json&) {}

ViewPtr VMViewController::view() {
    if (!view_) init();
    return view_;
}

double VMViewController::vmViewWidth() const { return sim::Services::current().settings().screenWidth; }

// 64 is taken off on every system version, so a screen height of 480 gives 416; topY depends on
// the version.
double VMViewController::vmViewHeight() const { return sim::Services::current().settings().screenHeight - 64.0; }

double VMViewController::topY() const { return sim::Services::current().settings().systemVersion >= 7.0 ? 64.0 : 0.0; }

ButtonPtr VMViewController::addRightBarButton(int kind) {
    if (!navigationBar_) init();
    // On a width of 320 the button spans 260 to 310, the same margin of 10 as on the left.
    auto b = Button::create(Rect{vmViewWidth() - 60, 7, 50, 30});
    if (kind == 0) b->setImage(sim::Services::hostImage("add.png"));
    navigationBar_->setRightButton(b);
    return b;
}

ButtonPtr VMViewController::addLeftBarButton(int kind) {
    if (!navigationBar_) init();
    auto b = Button::create(Rect{10, 7, 50, 30});
    if (kind == 0) b->setImage(sim::Services::hostImage("add.png"));
    navigationBar_->setLeftButton(b);
    return b;
}

void VMViewController::showAlert_alertText(const std::string& title, const std::string& text) {
    auto alert = std::make_shared<AlertView>(title, text, std::vector<std::string>{"确定"});
    alert->show();
}

void VMViewController::showProgress() { progress_ = true; }

void VMViewController::hideProgress() { progress_ = false; }

std::shared_ptr<FormRequest> VMViewController::initRequest_target_action(const std::string& url,
                                                                        VMViewController* target,
                                                                        const std::string&) {
    // Without a target this screen owns the request. The action name is not used.
    VMViewController* owner = target ? target : this;
    return std::make_shared<FormRequest>(url, owner, owner->token());
}

void VMViewController::doVelmorController_columnJSON_titleText(int, const Json& column, const std::string& title,
                                                               VMControllerFinishDelegate* finish) {
    auto& platform = Platform::current();
    platform.openFromIos(column, title);
    VMViewController* opened = platform.topIosController();
    // The top screen may still be this one if nothing was opened above it; the check keeps a
    // screen from becoming the finish target of its own opening. The token goes along because the
    // delegate is a plain pointer.
    if (finish && opened && opened != this) opened->setFinishDelegate(finish, token());
}

void VMViewController::presentModalViewController_animated(const std::shared_ptr<VMViewController>& screen, bool) {
    Platform::current().presentModal(this, screen);
}

void VMViewController::dismissModalViewControllerAnimated(bool) { Platform::current().dismissModal(this); }

void VMViewController::finishController() { Platform::current().closeIos(this); }

void VMViewController::setFinishDelegate(VMControllerFinishDelegate* delegate, std::weak_ptr<void> delegateLife) {
    finishDelegate_ = delegate;
    finishDelegateLife_ = std::move(delegateLife);
}

// The finish event is recorded even when no delegate is set or its life has ended.
void VMViewController::finishController(const Json& record) {
    sim::Services::current().events().add(
        sim::Event::Kind::Finish,
        "finish " + std::to_string(pluginId_) + " " + ui::printedJson(record));
    // The expiry test must come before the call, since the plain pointer may dangle once the
    // opener has gone.
    if (finishDelegate_ && !finishDelegateLife_.expired()) finishDelegate_->controllerFinished_record(*this, record);
}

void VMViewController::observeNotification(const std::string& name, std::function<void()> handler) {
    NotificationCenter::defaultCenter().addObserver(this, name, std::move(handler));
}

void VMViewController::endLife() {
    // The token goes first, so code reached by the later steps already finds this life ended.
    alive_.reset();
    NotificationCenter::defaultCenter().removeObserver(this);
    progress_ = false;
    if (view_) {
        // Widgets can be observers in their own right, so removing the screen alone would leave
        // theirs registered.
        ui::forEachInTree(*view_, [](ui::Widget& w) { NotificationCenter::defaultCenter().removeObserver(&w); });
        ui::clearFocusWithin(view_.get());
        view_->clearHandlersInTree();
    }
    // The bar is not a child of view_, so the pass over the view's tree does not reach its
    // buttons.
    if (navigationBar_) navigationBar_->clearHandlersInTree();
}

}  // namespace vm::ios
