/*
 * Holds the wording each front-end uses for trip tabs and pick refusals, and joins a trip's two
 * places into one line.
 */
#include "common/trip/TripTexts.h"

namespace vm::common::trip {

const approval::TabTexts kIosTabs{{"我发起的", "我收到的", "归档"}, "33B5E5", "666666"};
const approval::TabTexts kAndroidTabs{{"我发起的", "我收到的", "归档"}, "45BDE4", "666666"};

const approval::ChainRuleTexts kIosChainRules{.self = "不可向自己发送出差申请！", .inChain = "你已添加该审批人！"};
const approval::CopyToRuleTexts kIosCopyToRules{.self = "发送成功后会保存到我发起的列表中，不需要抄送给自己。"};
const approval::ChainRuleTexts kAndroidChainRules{
    .self = "审批人不能为本人！", .inChain = "该审批人已存在！", .copyTo = "该用户已是抄送人！"};
const approval::CopyToRuleTexts kAndroidCopyToRules{.self = "抄送人不能为本人！", .approver = "审批人已存在，不能添加！"};

// "A" and "B" give "A - B" on iOS and "A-B" on Android; an empty place still leaves the separator.
std::string route(const std::string& starting, const std::string& destination, sim::Os os) {
    return starting + (os == sim::Os::Ios ? " - " : "-") + destination;
}

}  // namespace vm::common::trip
