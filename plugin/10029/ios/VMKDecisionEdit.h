#pragma once

#include "common/meeting/IosMinutesTextEditor.h"
#include "host/ios/VMPlugin.h"

namespace plugin_10029 {

// The modal editor of the form's decision: "确定" writes "meetingDecision" and redraws the form.
class VMKDecisionEdit : public vm::common::meeting::IosMinutesTextEditor {
public:
    VMKDecisionEdit() : IosMinutesTextEditor("会议决议", "meetingDecision", vm::ios::VMPlugin::pluginImage("back.png")) {}
};

}  // namespace plugin_10029
