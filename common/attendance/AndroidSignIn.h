#pragma once

#include <optional>
#include <string>

#include "common/android/FormSend.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"

namespace vm::common::attendance {

// What an Android sign screen keeps of a location result (command 740): the address line
// shows the street address or "no address"; the address posted is the street address, empty
// when the fix brought none; the coordinates are the host application's, as decimal texts.
struct SignLocation {
    std::string shownAddress;
    std::string sentAddress;
    std::string latitude;
    std::string longitude;
};
SignLocation readLocationResult(const android::CommandParam& address, const android::HostApplication& app);

// The locate control of a form's place: a tap starts a location task and leaves a locate
// pending; the first location result after it (whichever task sent it) fills the place, and
// results while none is pending are dropped. A result without a street address shows
// "no address" and posts the empty text for as long as the place still shows it.
//
// A form keeps one, calls tap() from its locate control, hands command 740 to take() (which
// gives the text to show, or nothing to leave the place alone) and posts placeToSend() of the
// place's text.
class TapLocate {
public:
    void tap(android::ColumnView* view);
    std::optional<std::string> take(const android::CommandParam& address);
    std::string placeToSend(const std::string& shown) const;
    bool isPending() const { return pending_; }

private:
    bool pending_ = false;
    bool lastHadNoAddress_ = false;
};

// The sign-in of an Android sign screen: "item_add" with "ticket", "func", "type", "address",
// "remark", "latitude", "longitude" and, where given, "submitTime", in this order; the company
// id, the completion command and the progress "提示" / "提交打卡信息". It goes out through the
// screen's send, so that a sign form stays as it was until its sign-in went through (then the
// screen closes, or `ended` hears of its end, where given); false, with nothing sent, while an
// earlier sign-in is under way.
struct SignIn {
    int type = 1;
    std::string address;
    std::string remark;
    std::string latitude;
    std::string longitude;
    std::optional<std::string> submitTime;
};
bool sendSignIn(FormSend& send, android::ColumnView* view, const SignIn& signIn, int completionCommand, AtEnd atEnd,
                FormSend::Ended ended = nullptr);

}  // namespace vm::common::attendance
