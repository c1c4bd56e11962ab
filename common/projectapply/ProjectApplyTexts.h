#pragma once

#include "common/approval/ApprovalRecord.h"
#include "common/approval/PickRules.h"
#include "common/approval/TabTexts.h"

namespace vm::common::projectapply {

// The project applications' own texts that their plugins (lists 10037, form 10039, detail
// 10038) share and fill the approval family's pieces with.

// The list tabs of each front-end.
extern const approval::TabTexts kIosTabs;
extern const approval::TabTexts kAndroidTabs;

// The titles with which the iOS list opens a detail, by "eventStatus" and "proposer".
extern const approval::DetailTitles kDetailTitles;

// The refusals of the picks on the form and the draft page. iOS: an approver who is the user
// or already in the chain, copy-to people that include the user. Android: an approver who is
// the user, in the chain or a copy-to person; copy-to people that include the user or an
// approver; persons in charge that include an approver.
extern const approval::ChainRuleTexts kIosChainRules;
extern const approval::CopyToRuleTexts kIosCopyToRules;
extern const approval::ChainRuleTexts kAndroidChainRules;
extern const approval::CopyToRuleTexts kAndroidCopyToRules;
extern const approval::CopyToRuleTexts kAndroidPersonsRules;

}  // namespace vm::common::projectapply
