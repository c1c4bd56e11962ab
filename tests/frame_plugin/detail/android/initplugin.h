/*
 * Declares an Android screen whose override of doColumnView supplies its view. The text views,
 * picked members, image table and date dialog are members, so the screen holds them beyond a
 * single call.
 */
#pragma once

#include "common/android/Dialogs.h"
#include "host/android/ImageTable.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace frame_detail {

class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

private:
    vm::android::TextViewPtr title_, level_, when_, members_, address_, outcome_;
    std::string memberIds_;
    vm::common::MemberPick pick_;
    std::shared_ptr<vm::android::ImageTable> images_;
    std::unique_ptr<vm::common::DateTimeDialog> dateTime_;
    int level_code_ = -1;
};

}  // namespace frame_detail
