#pragma once

#include "common/android/FormSend.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10010 {

// One general application on Android ("流程审批详情"): header, body, priority line, a box per
// decision, and the decision panel for the approver whose turn it is; a decision, one at a
// time, reloads the record on its completion command 10004.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void showResult(vm::android::JSONObject& record);
    void createFilter(vm::android::FunctionEmptyView& view);

private:
    void decide(long long itemId, const char* opinion);

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    vm::android::ImageViewPtr portrait_;
    vm::android::TextViewPtr title_, proposer_, body_, priority_;
    vm::android::LinearLayoutPtr boxes_, panel_;
    vm::android::EditTextPtr opinion_;
    vm::android::ButtonPtr disagree_, agree_;
    vm::common::FormSend decision_;
};

}  // namespace plugin_10010
