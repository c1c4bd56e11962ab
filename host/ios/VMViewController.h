#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/ios/Button.h"
#include "host/ios/NavigationBar.h"
#include "host/ios/View.h"
#include "host/sim/Json.h"

namespace vm::ios {

class FormRequest;
class VMControllerFinishDelegate;

// The base of every iOS screen: the root view below the navigation bar, the bar buttons,
// alerts, the busy indicator, item requests, opening other screens and modal presentation.
// The host drives it: init, setParams, the column-key setters of the keys present, push,
// viewDidLoad, then viewDidAppear at each appearance.
class VMViewController : public std::enable_shared_from_this<VMViewController> {
public:
    VMViewController();
    virtual ~VMViewController();
    VMViewController(const VMViewController&) = delete;
    VMViewController& operator=(const VMViewController&) = delete;

    virtual void init();
    virtual void setParams(const Json& column);
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}

    // Column-key setters: called between setParams and viewDidLoad for each key present.
    virtual void setBeginTime(long long seconds) { (void)seconds; }   // "currentTime"
    virtual void setPcatid(const Json& value) { (void)value; }         // "pcatid"
    virtual void setTransmitId(const Json& value) { (void)value; }     // "pcatid"
    virtual void setIsEnd(const Json& value) { (void)value; }          // "isEnd"
    virtual void setBudgetName(const Json& value) { (void)value; }     // "budgetName"
    virtual void setBudgetPrice(const Json& value) { (void)value; }    // "budgetPrice"
    virtual void setBudgetEvent(const Json& value) { (void)value; }    // "budgetEvent"

    // The end of an item request made with initRequest_target_action.
    virtual void confirmRequestFinished_request(bool finished, FormRequest& request) {
        (void)finished;
        (void)request;
    }

    ViewPtr view();
    double vmViewWidth() const;
    double vmViewHeight() const;
    double topY() const;

    // 0: the add icon; -1: a plain button the caller titles. Replaces the earlier button.
    ButtonPtr addRightBarButton(int kind);
    ButtonPtr addLeftBarButton(int kind);
    void setTitle(const std::string& title) { navigationBar_->setTitle(title); }
    std::string title() const { return navigationBar_->title(); }
    NavigationBar& navigationBar() { return *navigationBar_; }
    std::shared_ptr<NavigationBar> navigationBarPtr() const { return navigationBar_; }

    void showAlert_alertText(const std::string& title, const std::string& text);
    void showProgress();
    void hideProgress();
    bool isProgressShown() const { return progress_; }

    std::shared_ptr<FormRequest> initRequest_target_action(const std::string& url, VMViewController* target,
                                                           const std::string& selector);

    // Opens the plugin named by the column record's "functionExt" above this screen; a finish
    // delegate given here gets what the opened screen hands back (finishController(record))
    // for as long as this screen lives.
    void doVelmorController_columnJSON_titleText(int function, const Json& column, const std::string& title,
                                                 VMControllerFinishDelegate* finish = nullptr);
    void presentModalViewController_animated(const std::shared_ptr<VMViewController>& screen, bool animated);
    void dismissModalViewControllerAnimated(bool animated);
    // Closes this screen.
    void finishController();
    // Hands the record to the finish delegate that the opener named (none: nobody takes it);
    // the host notes it ("finish <plugin id> <record JSON>"). The screen stays open.
    void finishController(const Json& record);
    void setFinishDelegate(VMControllerFinishDelegate* delegate, std::weak_ptr<void> delegateLife);

    // Observes a change notification for as long as the screen lives.
    void observeNotification(const std::string& name, std::function<void()> handler);

    // Host side.
    int pluginId() const { return pluginId_; }
    void setPluginId(int id) { pluginId_ = id; }
    bool isInitialized() const { return view_ != nullptr; }
    bool isLoaded() const { return loaded_; }
    void markLoaded() { loaded_ = true; }
    std::weak_ptr<void> token() const { return alive_; }
    void endLife();   // the screen has closed: its callbacks end
    bool isAlive() const { return alive_ != nullptr; }
    VMViewController* presenter() const { return presenter_; }
    void setPresenter(VMViewController* p) { presenter_ = p; }

private:
    ViewPtr view_;
    std::shared_ptr<NavigationBar> navigationBar_;
    bool progress_ = false;
    int pluginId_ = 0;
    bool loaded_ = false;
    std::shared_ptr<int> alive_;
    VMViewController* presenter_ = nullptr;
    VMControllerFinishDelegate* finishDelegate_ = nullptr;
    std::weak_ptr<void> finishDelegateLife_;
};

using VMViewControllerPtr = std::shared_ptr<VMViewController>;

}  // namespace vm::ios
