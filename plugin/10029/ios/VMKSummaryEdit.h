#pragma once

#include "common/meeting/IosMinutesTextEditor.h"
#include "host/ios/VMPlugin.h"

namespace plugin_10029 {

// The modal editor of the form's summary: "确定" writes "meetingSummary" and redraws the form.
class VMKSummaryEdit : public vm::common::meeting::IosMinutesTextEditor {
public:
    VMKSummaryEdit() : IosMinutesTextEditor("会议提要", "meetingSummary", vm::ios::VMPlugin::pluginImage("back.png")) {}
};

}  // namespace plugin_10029
