#pragma once

#include <string>

#include "common/android/FormSend.h"
#include "common/approval/AndroidTabRow.h"
#include "host/android/ColumnView.h"
#include "host/android/Layouts.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10004 {

// The attendance screen on Android: the list with its three tabs, the sign button, the sign
// overlay with the sign-type chooser and the one sign form, and the command filter. The
// screen's state lives in its fields, where the handlers share it.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

    int boo = 1;              // the attendance tab: 1 "我的考勤", 2 "员工考勤", 3 "员工列表"
    int clockID = 1;          // the chosen sign type 1 to 4
    int layout0_VISIBLE = 0;  // what the sign overlay shows: 0 the chooser, 1 the sign form
    vm::android::FunctionListView* cvvv = nullptr;
    int total1 = 0, total2 = 0, total3 = 0;
    // The location result of the open form: coordinates and its moment, as texts.
    std::string latitude, longitude, clock_initdateNum;

private:
    void createFilter(vm::android::FunctionListView* cv);
    void buildHeader();
    void buildOverlay();
    void bindItemView(vm::android::JSONObject& js, vm::android::RowHolder& holder);
    void onItemSelected(vm::android::RowHolder& holder);
    void textMyOnClick() { selectTab(1, false); }
    void textOtherOnClick() { selectTab(2, false); }
    void textOtherOnClick_1() { selectTab(3, false); }
    void selectTab(int tab, bool always);
    void showProgress();
    void hideLoadingRow();
    void ct5OnClick();
    void chooseSignType(int type);
    void listViewOnClick();
    void btnOnClick();
    void btnOnClick1() { closeOverlay(); }
    void closeOverlay();
    void onSignInDone(bool succeeded);
    void onLocationResult(const vm::android::CommandParam& address);
    int dp(double value) const;

    vm::android::Activity* act_ = nullptr;
    vm::common::approval::AndroidTabRow tabRow_;
    vm::android::LinearLayoutPtr signButton_, overlay_, chooser_, signForm_, loadingRow_;
    vm::android::TextViewPtr formTitle_, dateLine_, addressLine_;
    vm::android::EditTextPtr remark_;
    std::string sentAddress_;
    vm::common::FormSend signIn_;
};

}  // namespace plugin_10004
