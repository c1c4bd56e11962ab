/*
 * Holds the tab, title and rule texts that set project applications up for the approval types,
 * with separate tabs and rules for iOS and Android.
 */
#include "common/projectapply/ProjectApplyTexts.h"

namespace vm::common::projectapply {

const approval::TabTexts kIosTabs{{"我发起的", "我收到的", "归档"}, "33B5E5", "666666"};
const approval::TabTexts kAndroidTabs{{"我发起的", "我收到的", "归档"}, "45BDE4", "666666"};

const approval::DetailTitles kDetailTitles{"项目申请", "我的项目审批", "的项目申请", "eventStatus", "proposer", "proposerName"};

// Rule members not named in an initialiser keep their defaults, here copyTo, which only the
// Android chain rules set.
const approval::ChainRuleTexts kIosChainRules{.self = "审批人不能为本人！", .inChain = "该审批人已存在！"};
const approval::CopyToRuleTexts kIosCopyToRules{.self = "发送成功后会保存到我发起的列表中，不需要抄送给自己。"};
const approval::ChainRuleTexts kAndroidChainRules{
    .self = "审批人不能为本人！", .inChain = "该审批人已存在！", .copyTo = "该用户已是抄送人！"};
const approval::CopyToRuleTexts kAndroidCopyToRules{.self = "不可以添加本人！", .approver = "审批人已存在，不能继续添加！"};
const approval::CopyToRuleTexts kAndroidPersonsRules{.approver = "审批人已存在，不能继续添加！"};

}  // namespace vm::common::projectapply
