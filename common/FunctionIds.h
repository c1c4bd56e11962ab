/*
 * Gives the function ids compile-time names, so that code can open a screen by name instead of by
 * number. The values are the contract: a plugin is built with its own id as VM_PLUGIN_ID, and
 * callers such as the session benchmark pass 10007, 10051 and 10052 as bare numbers, so changing a
 * value here alone would leave them behind.
 */
#pragma once

#include "host/android/Commands.h"

namespace vm::common {

// Host functions and plugins, by function id.
namespace fn {
// Taken from the host's own constant, so the two can't drift apart.
constexpr int kMemberPicker = android::kMemberPickerFunction;
constexpr int kScheduleList = 10002;
constexpr int kScheduleEditor = 10003;
constexpr int kAttendanceList = 10004;
constexpr int kAttendanceDetail = 10005;
constexpr int kSignIn = 10006;
constexpr int kApplicationHub = 10007;
constexpr int kApplicationList = 10008;
constexpr int kNewApplication = 10009;
constexpr int kApplicationDetail = 10010;
// The numbering jumps here from 10010 to 10024; the ids between have no name in this list.
constexpr int kLeaveLists = 10024;
constexpr int kNewLeave = 10025;
constexpr int kLeaveDetail = 10026;
constexpr int kEmployeeRecords = 10027;
constexpr int kMeetingLists = 10028;
constexpr int kNewMeeting = 10029;
constexpr int kMeetingDetail = 10030;
constexpr int kTripLists = 10031;
constexpr int kTripDetail = 10032;
constexpr int kNewTrip = 10033;
constexpr int kProjectList = 10034;
constexpr int kNewProject = 10035;
constexpr int kProjectHub = 10036;
constexpr int kProjectApplicationLists = 10037;
constexpr int kProjectApplicationDetail = 10038;
constexpr int kNewProjectApplication = 10039;
constexpr int kBasicInformation = 10040;
constexpr int kBasicInformationEditor = 10041;
constexpr int kTaskPlanList = 10042;
constexpr int kNewTaskPlan = 10043;
constexpr int kTaskPlanDetail = 10044;
constexpr int kProjectBudget = 10045;
constexpr int kTaskPlanEditor = 10046;
constexpr int kProgressEventList = 10047;
constexpr int kNewProgressEvent = 10048;
constexpr int kProgressEventDetail = 10049;
constexpr int kProgressEventEditor = 10050;
constexpr int kServiceTraceLists = 10051;
constexpr int kServiceTraceDetail = 10052;
constexpr int kNewServiceTrace = 10053;
}  // namespace fn

// Android commands, by the host contract's names.
namespace cmd = android::command;

}  // namespace vm::common
