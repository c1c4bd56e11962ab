/*
 * Reads location results, tracks a tapped locate and posts a sign-in. TapLocate is a one-shot
 * latch: tap arms it, the next take disarms it and remembers whether an address came, and
 * placeToSend uses that memory to turn the placeholder back into an empty text. sendSignIn builds
 * the request and hands it to the screen's FormSend, which tells whether one is already running.
 */
#include "common/attendance/AndroidSignIn.h"

#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/ScreenFilter.h"
#include "common/attendance/AttendanceCodes.h"
#include "host/android/VMPlugin.h"

namespace vm::common::attendance {

namespace {
// What a place shows for a location result without a street address.
constexpr const char* kNoAddress = "no address";
}  // namespace

SignLocation readLocationResult(const android::CommandParam& address, const android::HostApplication& app) {
    SignLocation fix;
    // Just a nil result gets the placeholder here; an empty text stays empty, whereas
    // TapLocate::take treats it as no address.
    fix.shownAddress = address.isNil() ? kNoAddress : address.text();
    fix.sentAddress = address.isNil() ? "" : address.text();
    fix.latitude = coordinateText(app.getLatitude());
    fix.longitude = coordinateText(app.getLongitude());
    return fix;
}

void TapLocate::tap(android::ColumnView* view) {
    // Set before the request, so a result that arrives while requestLocation is still running is
    // not dropped.
    pending_ = true;
    common::requestLocation(view);
}

std::optional<std::string> TapLocate::take(const android::CommandParam& address) {
    if (!pending_) return std::nullopt;
    pending_ = false;
    lastHadNoAddress_ = address.isNil() || address.text().empty();
    return lastHadNoAddress_ ? std::string(kNoAddress) : address.text();
}

std::string TapLocate::placeToSend(const std::string& shown) const {
    // Both conditions are needed: "no address" typed by hand after a fix with an address is posted
    // as typed, and so is a text that replaced the placeholder.
    return lastHadNoAddress_ && shown == kNoAddress ? std::string() : shown;
}

bool sendSignIn(FormSend& send, android::ColumnView* view, const SignIn& signIn, int completionCommand, AtEnd atEnd,
                FormSend::Ended ended) {
    // Checked before a task is built; on this path `ended` is not called.
    if (send.underWay()) return false;
    auto task = newItemTask(server::kAttendance, action::kAdd, TaskLead::TicketFirst);
    task->addPostParam("type", signIn.type);
    task->addPostParam("address", signIn.address);
    task->addPostParam("remark", signIn.remark);
    task->addPostParam("latitude", signIn.latitude);
    task->addPostParam("longitude", signIn.longitude);
    if (signIn.submitTime) task->addPostParam("submitTime", *signIn.submitTime);
    return send.start(*task, view, completionCommand, atEnd, {.progressTitle = "提示", .progressText = "提交打卡信息"},
                      std::move(ended));
}

}  // namespace vm::common::attendance
