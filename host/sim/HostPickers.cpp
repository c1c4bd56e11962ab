/*
 * Opens, answers and cancels the member picker. On Android the picker is a single record naming
 * its caller, and the outcome reaches that caller as a command; on iOS it is a modal of the top
 * screen that handles the answer itself. The Android paths clear the record and log the close
 * before sending the result, so a handler may open a new picker at once.
 */
#include "host/sim/Host.h"

#include "host/android/Activity.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/Commands.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/Record.h"

namespace vm::sim {

// ---- member pickers

void Host::logPickerClosed() { events_.add(Event::Kind::Close, "close " + std::to_string(android::kMemberPickerFunction)); }

void Host::leaveAndroidPicker() {
    android::Intent none;
    // Caller and liveness are copied out because the reset destroys the record. Leaving sends 0
    // with an empty intent, which is valid only during the call.
    auto caller = androidPicker_->caller;
    bool alive = !androidPicker_->owner.expired();
    androidPicker_.reset();
    logPickerClosed();
    if (alive) deliverCommand(caller, android::command::kMemberPickerResult, android::CommandParam::number(0), &none);
}

void Host::startAndroidMemberPicker(android::Activity* caller, int function, int mode, const std::string& ticked) {
    if (function != android::kMemberPickerFunction || !caller) return;
    androidPicker_ = AndroidPicker{caller, caller->token(), mode, ticked};
    logOpen(android::kMemberPickerFunction, "", Json{{"function", android::kMemberPickerFunction}, {"mode", mode}});
}

ios::MemberPicker* Host::iosPicker() const {
    if (screens_.empty()) return nullptr;
    auto& modals = screens_.back().modals;
    for (auto it = modals.rbegin(); it != modals.rend(); ++it)
        if (auto* p = dynamic_cast<ios::MemberPicker*>(it->get())) return p;
    return nullptr;
}

bool Host::answerMemberPicker(const Json& members) {
    if (os_ == Os::Ios) {
        ios::MemberPicker* picker = iosPicker();
        if (!picker) return false;
        picker->answer(members);
        return true;
    }
    if (!androidPicker_) return false;
    AndroidPicker p = *androidPicker_;
    androidPicker_.reset();
    logPickerClosed();
    if (p.owner.expired()) return true;
    android::Intent result;
    // Anything but an array counts as no choice and sends 0; an empty array still sends 1, with
    // both extras empty.
    bool none = !members.is_array();
    if (!none) {
        std::string names, ids;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Mode 2 takes the first member only.
            if (p.mode == 2 && i > 0) break;
            if (!names.empty()) names += ",";
            names += ios::stringForKey(members[i], "nickname");
            // Names are separated by commas but each id ends in an underscore: Ann with "7" and
            // Bob with "9" give "Ann,Bob" and "7_9_".
            ids += ios::stringForKey(members[i], "userid") + "_";
        }
        result.putExtra("usernamelist", names);
        result.putExtra("userlist", ids);
    }
    deliverCommand(p.caller, android::command::kMemberPickerResult, android::CommandParam::number(none ? 0 : 1), &result);
    return true;
}

}  // namespace vm::sim
