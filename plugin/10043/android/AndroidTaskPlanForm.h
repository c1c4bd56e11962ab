#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/android/Dialogs.h"
#include "common/android/FormSend.h"
#include "common/android/MilestoneRow.h"
#include "common/projects/AndroidMemberStrip.h"
#include "host/android/APITask.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace plugin_10043 {

// What differs between the Android task plan forms: the new task plan (10043) and the task plan
// editor (10046, which compiles this class in).
struct AndroidTaskPlanFormLook {
    // The status row right after the name, the member strip, and no chevron on the name; the
    // request an "item_add" (else an "item_edit").
    bool newForm = false;
    const char* statusCaption = "";
    const char* title = "";
};

// The rows both forms share, each a grey caption ending in blanks and its value: name (a text
// field), start and end (the moment "yyyy-MM-dd HH:mm", its seconds in the value's tag; a tap
// opens the date-time dialog on it), status (the label, the code in the tag; a tap opens the
// status dialog), milestone (a tap turns the flag over), person in charge (the name, the user
// id in the tag; a tap opens the single-choice picker), the new form's member strip, and the
// description (a text field of three lines). The title bar's "发布" checks the form, asks
// "确定发布吗？" and sends the request: the screen's leading fields, then the task fields, with
// the completion command 10025; while it is under way "发布" sends nothing.
class AndroidTaskPlanForm {
public:
    using LeadFields = std::function<void(vm::android::APITask&)>;
    // The rows in a vertical scroll container of the view's content, the container (not a text
    // field) holding the focus when the screen opens; the title bar.
    void build(vm::android::Activity* act, vm::android::FunctionEmptyView& view, const AndroidTaskPlanFormLook& look,
               LeadFields leadFields);

    // A stored moment in the start or end value; a null one shows nothing.
    static void showMoment(vm::android::TextView& value, const vm::Json& seconds);
    static void showMoment(vm::android::TextView& value, const vm::android::JSONObject& record, const char* key);
    // A code in the status value: its label (none outside 0 to 4) and the code as the tag.
    void showStatus(long long code);
    void showMilestone(int flag);

    // Installs the command filter of the forms on the view: the member-picker result (for the
    // pick under way, when confirmed) and the completion command (after a success the toast
    // "发布成功！" and the screen closes; after a failed transfer or a refusal the form stays as
    // it was).
    void installFilter(vm::android::ColumnView& view);
    void onPickerResult(const vm::android::CommandParam& param1, const vm::android::Intent* param2);
    // The refusal of a publish: an empty name, then an empty person in charge; null when neither.
    const char* refusal() const;
    // "发布": the toast of a refusal, else the confirmation "确定发布吗？", whose "确定" sends.
    void publish();
    // The task fields, in order: projectName, projectStart, projectEnd, status, isMilestone,
    // mainUser, the new form's member, remarks.
    void addTaskFields(vm::android::APITask& task) const;

    vm::android::EditTextPtr name, remarks;
    vm::android::TextViewPtr start, end, status, mainUser;
    vm::common::AndroidMilestoneRow milestone;
    int isMilestone = 0;
    vm::common::projects::AndroidMemberStrip members;
    // The picked members as an id list; empty until a confirmed pick.
    std::string memberIds;
    // The pick under way: 1 the members, 2 the person in charge.
    int pickUnderWay = 2;

private:
    vm::android::LinearLayoutPtr row(vm::android::LinearLayout& into, const std::string& caption);
    vm::android::LinearLayoutPtr tallRow(vm::android::LinearLayout& into, const std::string& caption);
    void momentRow(vm::android::LinearLayout& into, const char* caption, vm::android::TextViewPtr& value);
    void statusRow(vm::android::LinearLayout& into, const char* caption);
    void send();

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    LeadFields leadFields_;
    bool newForm_ = false;
    vm::android::DrawablePtr chevron_;
    std::unique_ptr<vm::common::DateTimeDialog> dateTime_;
    vm::common::FormSend send_;
    vm::common::MemberPick pick_;
};

}  // namespace plugin_10043
