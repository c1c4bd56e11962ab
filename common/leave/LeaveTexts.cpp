/*
 * Holds the leave texts as constants, one set per front-end, and turns a leave code into its
 * label.
 */
#include "common/leave/LeaveTexts.h"

#include "common/approval/ApprovalRecord.h"

namespace vm::common::leave {

namespace {
// The position is the code: 2 gives "调休" here and "调休假" in the Android list, so neither list may
// be reordered without changing the meaning of stored codes.
const std::vector<std::string> kIosTypes = {"事假", "病假", "调休", "年休", "婚假", "生育假", "丧假", "其他"};
const std::vector<std::string> kAndroidTypes = {"事假", "病假", "调休假", "年休假", "婚假", "生育假", "丧假", "其他"};
}  // namespace

const approval::ChainRuleTexts kAndroidChainRules{.self = "审批人不能为本人！",
                                                  .proposer = "不可将发起人设为审批人！",
                                                  .inChain = "该审批人已存在！",
                                                  .copyTo = "该用户已是抄送人！"};
const approval::CopyToRuleTexts kAndroidCopyToRules{
    .inList = "抄送人已存在！", .self = "抄送人不能为本人！", .approver = "审批人已存在，不能添加为抄送人！"};

const approval::TabTexts kIosTabs{{"我发起的", "我收到的", "归档"}, "33B5E5", "666666"};
const approval::TabTexts kAndroidTabs{{"我发起的", "我收到的", "归档"}, "45BDE4", "666666"};

// A system other than iOS gets the Android list. The returned reference stays usable because both
// lists live as long as the program.
const std::vector<std::string>& leaveTypeLabels(sim::Os os) { return os == sim::Os::Ios ? kIosTypes : kAndroidTypes; }

std::string leaveTypeLabel(const Json& code, sim::Os os) { return approval::codeLabel(code, leaveTypeLabels(os)); }

}  // namespace vm::common::leave
