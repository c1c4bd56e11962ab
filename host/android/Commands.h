#pragma once

namespace vm::android {

// The host's member picker, as a function id: startFunctionActivityForResult(105, ...).
inline constexpr int kMemberPickerFunction = 105;

// The commands that reach a screen's command filter (preCommand).
namespace command {

// Sent by the host.
inline constexpr int kRefresh = 110;              // the screen's data may have changed
inline constexpr int kImageRequest = 620;         // open the picture chooser
inline constexpr int kImageChosen = 630;          // param1: the chosen picture's local file
inline constexpr int kCloseRequest = 670;         // finish the screen; param1 0: an upload that did not go through
inline constexpr int kMemberPickerResult = 690;   // param1 the result code (1 confirmed), param2 the picks
inline constexpr int kLocationResult = 740;       // param1 the street address, or nil

// Completion commands: the command an API task names (setCommand) comes to its screen at the
// task's end, param1 1 after a success and 0 otherwise. Each feature uses the one of its ends;
// a screen's sends never share one, so that each end reaches its own send.
inline constexpr int kSignInDone = 10004;      // the attendance sign-in; a general application decision
inline constexpr int kReplyDone = 10005;       // a reply to an attendance record
inline constexpr int kMessageDone = 10006;     // a message, comment or praise; the stand-alone sign-in
inline constexpr int kDraftDone = 10023;       // a draft stored or deleted; an upload stored as a draft
inline constexpr int kPublishDone = 10025;     // published or saved
inline constexpr int kArchiveDone = 10026;     // archived or deleted; a project draft stored
inline constexpr int kDeadlineDone = 10052;    // a service trace's deadline changed
inline constexpr int kUploadDone = 10053;      // an upload submitted

}  // namespace command

}  // namespace vm::android
