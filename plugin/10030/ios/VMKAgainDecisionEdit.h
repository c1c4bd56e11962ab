#pragma once

#include "common/meeting/IosMinutesTextEditor.h"
#include "host/ios/VMPlugin.h"

namespace plugin_10030 {

// The modal editor of the draft's decision: "确定" writes "meetingDecision" and redraws the draft form.
class VMKAgainDecisionEdit : public vm::common::meeting::IosMinutesTextEditor {
public:
    VMKAgainDecisionEdit() : IosMinutesTextEditor("会议决议", "meetingDecision", vm::ios::VMPlugin::pluginImage("back.png")) {}
};

}  // namespace plugin_10030
