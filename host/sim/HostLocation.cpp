/*
 * Brings answers from outside, a position fix or a chosen picture, back to the screen that asked.
 * On Android a fix goes as a command to each screen with a pending request; on iOS it becomes the
 * current record and a notification announces it. The picture chooser has one slot, which a newer
 * request overwrites. Android location requests and picture requests carry the asking screen's
 * weak token, checked before its raw pointer is used.
 */
#include "host/sim/Host.h"

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/Commands.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/NotificationCenter.h"

namespace vm::sim {

// ---- location

// A screen has one request at a time: asking again replaces it, and it ends with the screen
// (endScreen), so that one fix reaches a screen once and nothing waits for a screen gone.
void Host::requestAndroidLocation(android::ColumnView* view, std::weak_ptr<void> owner) {
    endLocationRequestOf(owner);
    if (view && !owner.expired()) location_.androidPending.push_back(Location::AndroidRequest{view, std::move(owner)});
}

void Host::endLocationRequestOf(const std::weak_ptr<void>& owner) {
    // Neither ordering before the other means the same control block, so owners compare without
    // locking, even expired ones.
    auto same = [&](const std::weak_ptr<void>& other) { return !owner.owner_before(other) && !other.owner_before(owner); };
    std::erase_if(location_.androidPending,
                  [&](const Location::AndroidRequest& r) { return r.owner.expired() || same(r.owner); });
}

void Host::deliverLocation(const std::optional<std::string>& address, double latitude, double longitude) {
    if (os_ == Os::Ios) {
        Json record{{"latitude", latitude}, {"longitude", longitude}};
        if (address) record["subaddress"] = *address;
        location_.iosCurrent = record;
        ios::NotificationCenter::defaultCenter().postNotificationName("user_location_changed");
        return;
    }
    location_.latitude = latitude;
    location_.longitude = longitude;
    // The list is moved out first because a handler may ask again: the new request then waits for
    // the next fix instead of changing the vector being walked.
    auto pending = std::move(location_.androidPending);
    location_.androidPending.clear();
    for (auto& req : pending) {
        if (req.owner.expired() || !req.view) continue;
        android::Activity* act = req.view->getContext();
        if (!act) continue;
        deliverCommand(act, android::command::kLocationResult, address ? android::CommandParam(*address) : android::CommandParam(), nullptr);
    }
}

void Host::deliverNoFix() {
    if (os_ == Os::Ios) {
        // The null record is still announced on iOS, whereas Android requests are dropped without
        // a command.
        location_.iosCurrent = nullptr;
        ios::NotificationCenter::defaultCenter().postNotificationName("user_location_changed");
        return;
    }
    location_.androidPending.clear();
}

// ---- the picture chooser

void Host::requestPicture(ios::FunctionDetailEmptyController* caller) {
    if (!caller) return;
    pictureRequest_ = PictureRequest{caller, nullptr, caller->token()};
    events_.add(Event::Kind::Info, "info picture chooser for " + std::to_string(caller->pluginId()));
}

void Host::requestPicture(android::Activity* caller) {
    if (!caller) return;
    pictureRequest_ = PictureRequest{nullptr, caller, caller->token()};
    events_.add(Event::Kind::Info, "info picture chooser for " + std::to_string(caller->pluginId()));
}

bool Host::answerPicture(const std::optional<std::string>& filePath) {
    if (!pictureRequest_) return false;
    // The slot is emptied before the callback, so a picture requested from inside it is kept. The
    // result is true whenever a request was pending, even if the screen has gone or no file was
    // chosen.
    PictureRequest r = *pictureRequest_;
    pictureRequest_.reset();
    if (r.owner.expired() || !filePath) return true;
    if (r.screen) r.screen->imageSelected(*filePath);
    else deliverCommand(r.activity, android::command::kImageChosen, android::CommandParam(*filePath), nullptr);
    return true;
}

}  // namespace vm::sim
