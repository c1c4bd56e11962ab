#pragma once

#include <string>
#include <vector>

#include "common/android/FormSend.h"
#include "common/projects/AndroidMemberChange.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10036 {

// The project hub on Android: one page for every viewer, the progress and the members
// changeable in place by the person in charge and the proposer of an open project, "归档" at
// progress 100 and "删除" for an archived project.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void showResult(vm::android::JSONObject& r);
    void createFilter(vm::android::FunctionEmptyView& view);

    // The role values of the last record; 2 before the first one.
    int isMain = 2, isproposer = 2, isEnd = 2;

private:
    int preCommand(int cmdId, const vm::android::CommandParam& param1, const vm::android::Intent* param2);
    bool mayChange() const { return isEnd == 0 && (isMain == 1 || isproposer == 1); }
    void open(int plugin, bool asCategory);
    void onScheduleClick();
    // The title bar's step: what it shows and runs, one at a time.
    enum class Step { None, Archive, Delete };
    void showStep(Step step);
    // The step's question; its "确定" sends the step only while the title bar still offers it.
    void ask(Step step);
    // A request on the project: "itemid", then the fields.
    vm::android::APITaskPtr task(const std::string& action, std::initializer_list<std::pair<const char*, std::string>> fields);
    // A progress in the progress value, and the archive button at "100" (none otherwise).
    void showSchedule(const std::string& schedule);
    // A preview's portrait and its one line of text.
    vm::android::LinearLayoutPtr previewRow(const std::string& userId, const std::string& line);
    void drawTask(vm::android::JSONObject entry);
    void drawEvent(vm::android::JSONObject entry);

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    // The project of the last record: its id, and its id as posted.
    bool hasRecord_ = false;
    long long projectId_ = 0;
    std::string postedId_;
    // The progress the server holds, as posted, as the last record or the last change that went
    // through gave it.
    std::string storedSchedule_;
    // The progress or member change under way: one at a time, shown as chosen, the stored
    // value shown again when it did not go through.
    vm::common::FormSend change_;
    // The title bar's step as the last load or progress change left it.
    Step step_ = Step::None;
    // The archive or the deletion under way, which closes the hub at its end whatever the outcome.
    vm::common::FormSend stepSend_;
    vm::android::TextViewPtr name_, mainUser_, schedule_, taskCount_, eventCount_, memberCount_;
    vm::android::LinearLayoutPtr tasks_, events_;
    vm::common::projects::AndroidMemberChange members_;
};

}  // namespace plugin_10036
