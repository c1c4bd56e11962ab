#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/android/Dialogs.h"
#include "common/android/FormSend.h"
#include "common/approval/AndroidCommentArea.h"
#include "common/approval/AndroidWorkflowSteps.h"
#include "common/approval/DetailControls.h"
#include "common/servicetrace/AndroidTraceForm.h"
#include "host/android/ImageTable.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10052 {

// The controls a viewer of the record gets (the table at the top of initplugin.cpp).
enum class DetailControl;

// The Android service trace detail: the trace read-only, with its process list, its comments
// and the steps of the viewer's tab, role, status and result; or, for a draft of the sent
// tab, the draft form. The fields are the state of one opening, and start from their declared
// values.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

private:
    using TextViewPtr = vm::android::TextViewPtr;
    using EditTextPtr = vm::android::EditTextPtr;
    using LinearLayoutPtr = vm::android::LinearLayoutPtr;

    // What the next member-picker result is for: the handler of an assignment or transfer, or
    // the draft form's people.
    enum class Purpose { Handler, DraftPeople };

    void createFilter(vm::android::ColumnView* cv);
    int preCommand(int cmdId, const vm::android::CommandParam& param1, const vm::android::Intent* param2);
    void showResult(vm::android::JSONObject& r);
    void buildDetailView();
    void buildDraftForm();
    void showControls(const vm::common::approval::Controls<DetailControl>& controls);
    void showPictures(const vm::android::JSONObject& r);
    void showProcessList(const vm::android::JSONObject& r);
    void fillDraftForm(const vm::android::JSONObject& r);
    LinearLayoutPtr captionRow(const std::string& caption, TextViewPtr& value);

    // The steps: a question, a dialog or a pick answered after a load that no longer offers its
    // step sends nothing.
    void ask(const char* question, DetailControl step, const char* opinion);
    void completeOrConclude(bool complete);
    void assignOrTransfer(bool assign);
    void handlerPicked(const vm::android::CommandParam& param1, const vm::android::Intent* param2);
    void saveAssignPerson(const std::string& userId);
    void getDateAndTime2();
    void onDoEditNewTimeClick(long long seconds);
    // The draft form.
    void getDateAndTime();
    void onSendClick();
    void onDeleteDraftClick();

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    std::string itemId_;
    long long pcatid_ = 0;
    long long loginUserId_ = 0;
    std::string userId_;
    // The trace's person in charge as loaded (the handler picks are tested against it).
    std::string mainUser_;
    // Whether the deadline row starts the deadline change.
    bool deadlineChange_ = false;
    Purpose purpose_ = Purpose::Handler;
    // The step whose handler pick is awaited ("分派" or "转派"), and the controls the last load
    // offers: a pick that arrives after a reload took its step away sends nothing.
    DetailControl handlerStep_{};
    vm::common::MemberPick handlerPick_;
    vm::common::approval::Controls<DetailControl> controls_;
    std::unique_ptr<vm::common::approval::AndroidWorkflowSteps> steps_;
    std::unique_ptr<vm::common::approval::AndroidCommentArea> comments_;
    std::unique_ptr<vm::common::DateTimeDialog> dateTime_;
    // The deadline change under way.
    vm::common::FormSend deadlineSend_;

    // The detail view.
    TextViewPtr loading_;
    vm::android::ScrollViewPtr scroll_;
    LinearLayoutPtr container_, detail_, pictureRow_, processList_, acceptRow_, completeRow_, concludeRow_;
    vm::android::ImageViewPtr portrait_;
    TextViewPtr name_, status_, title_, submitTime_, explain_, deadline_, manager_, handler_, coHandlers_, result_,
        finishTime_;
    LinearLayoutPtr handlerRow_, resultRow_, finishRow_;

    // The draft form: its values, its people and its pictures.
    vm::common::servicetrace::AndroidTraceForm form_;
    std::shared_ptr<vm::android::ImageTable> imageTable_;
    // The draft's stored pictures as loaded: each address with its id.
    std::vector<std::pair<std::string, std::string>> stored_;
};

}  // namespace plugin_10052
