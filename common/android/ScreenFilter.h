#pragma once

#include <functional>
#include <vector>

#include "common/android/FormSend.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"

namespace vm::common {

// Starts a location task whose result comes to the view's command filter as command 740.
void requestLocation(android::ColumnView* view);

// Whether a screen asks for a location fix on its view when its filter is installed; the leave's
// and the trip's forms and the trip's detail do, and do not use its result (command 740).
enum class FormLocationFix { Asked, None };

// What the command filter of a form or a detail does with a command.
struct ScreenFilter {
    // The screen's sends (the form's, the comment area's, ...): each takes the end of its own
    // send, first.
    std::vector<FormSend*> sends = {};
    // The member picker's result command; its owner takes it only as the answer of its own
    // opening (MemberPick).
    std::function<void(const android::CommandParam&, const android::Intent*)> onPicked = nullptr;
    // The completion command kMessageDone of a comment or reply, whichever send it ends or none
    // (the comment area has heard the outcome).
    std::function<void()> onMessageDone = nullptr;
    FormLocationFix fix = FormLocationFix::None;
};

// Installs the screen's command filter (in place of the one before): every command goes first
// to each of the sends, then the member picker's result to onPicked and kMessageDone to
// onMessageDone, where given; every other command is ignored (0 returned). With the fix asked,
// a location fix is asked for on the view.
//     common::installScreenFilter(*view, {.sends = {&send_}, .onPicked = [this](auto& p1, auto* p2) {
//                                             form.onPickerResult(p1, p2); }});
void installScreenFilter(android::ColumnView& view, ScreenFilter filter);

}  // namespace vm::common
