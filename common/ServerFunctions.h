#pragma once

namespace vm::common::server {

// One lower-case name per feature: the function of its lists and details, "func" of its item
// requests, the key of the host's cache and, on iOS, the name of its change notification.
inline constexpr const char* kSchedule = "companyuserschedule";
inline constexpr const char* kAttendance = "companyattendancerecord";
inline constexpr const char* kApplication = "companyapply";
inline constexpr const char* kLeave = "companyleaveapply";
inline constexpr const char* kMeeting = "companymeeting";
inline constexpr const char* kTrip = "companybusiness";
inline constexpr const char* kProject = "companyevent";
inline constexpr const char* kProjectApplication = "companyeventapply";
inline constexpr const char* kTaskPlan = "companyproject";
inline constexpr const char* kProgressEvent = "companyevolve";
inline constexpr const char* kServiceTrace = "companyservicetracker";

}  // namespace vm::common::server
