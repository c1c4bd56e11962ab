#pragma once

#include <memory>

#include "host/ios/Button.h"
#include "host/ios/FormRequest.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMViewController.h"

namespace plugin_10004 {

// What the four sign views share: the form that confirms one sign-in of its type with the
// date and time, the address of the latest fix, the coordinates and a remark, and sends it
// as "item_add". The view lies over the attendance list, asks the host for a fix when it is
// made (its location watch) and hides itself after a cancel or an answered request.
class SignView : public vm::ios::View {
public:
    struct Kind {
        int code;                  // the "type" posted, 1 to 4
        bool showsOpeningMoment;   // the date and time shown stay those of the opening
        bool watchBeforeRefresh;   // the opening starts the watch before the first refresh
    };

    explicit SignView(Kind kind) : kind_(kind) {}

    // Builds the widgets, makes the form record with the opening moment, starts the location
    // watch and refreshes.
    void initWithFrame(vm::ios::Rect frame);
    // The refresh: draws the record and renews the sign time.
    void addViewData();
    void onLocationChanged();
    void doConfirmClick();
    void confirmRequestFinished(vm::ios::FormRequest& request);
    void confirmRequestFailed(vm::ios::FormRequest& request);
    void onRemarkContentClicked();
    void doCheckCancel();
    void dismissKeyBoard();
    void doCancelClick();
    void setViewController(vm::ios::VMViewController* vc) { viewController_ = vc; }
    // Takes the host's item record of the kept controller as the form record and refreshes.
    void updateDataViews();

    vm::Json& formRecord() { return record_; }
    int signType() const { return kind_.code; }

protected:
    // The location watch: observing "user_location_changed" together with the request for a fix.
    void startWatch();
    void stopWatch();
    // Each sign view names its own start and stop methods.
    virtual void startLocationWatch() = 0;
    virtual void stopLocationWatch() = 0;

private:
    vm::ios::VMViewController* screen() const;
    void leaveRemarkEditing();

    Kind kind_;
    vm::Json record_ = vm::Json::object();
    vm::ios::VMViewController* viewController_ = nullptr;
    vm::ios::LabelPtr date_, time_, address_, remarkCaption_;
    vm::ios::ImageViewPtr mapIcon_;
    vm::ios::TextViewPtr remark_;
    vm::ios::ButtonPtr confirm_, cancel_, editConfirm_, editCancel_;
    // Request callbacks that come after the view has gone find it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace plugin_10004
