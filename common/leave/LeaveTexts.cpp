#include "common/leave/LeaveTexts.h"

#include "common/approval/ApprovalRecord.h"

namespace vm::common::leave {

namespace {
const std::vector<std::string> kIosTypes = {"事假", "病假", "调休", "年休", "婚假", "生育假", "丧假", "其他"};
const std::vector<std::string> kAndroidTypes = {"事假", "病假", "调休假", "年休假", "婚假", "生育假", "丧假", "其他"};
}  // namespace

const approval::TabTexts kIosTabs{{"我发起的", "我收到的", "归档"}, "33B5E5", "666666"};
const approval::TabTexts kAndroidTabs{{"我发起的", "我收到的", "归档"}, "45BDE4", "666666"};

const std::vector<std::string>& leaveTypeLabels(sim::Os os) { return os == sim::Os::Ios ? kIosTypes : kAndroidTypes; }

std::string leaveTypeLabel(const Json& code, sim::Os os) { return approval::codeLabel(code, leaveTypeLabels(os)); }

}  // namespace vm::common::leave
