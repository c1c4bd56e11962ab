#pragma once

#include "common/meeting/IosMinutesTextEditor.h"
#include "host/ios/VMPlugin.h"

namespace plugin_10030 {

// The modal editor of the draft's summary: "确定" writes "meetingSummary" and redraws the draft form.
class VMKAgainSummaryEdit : public vm::common::meeting::IosMinutesTextEditor {
public:
    VMKAgainSummaryEdit() : IosMinutesTextEditor("会议提要", "meetingSummary", vm::ios::VMPlugin::pluginImage("back.png")) {}
};

}  // namespace plugin_10030
