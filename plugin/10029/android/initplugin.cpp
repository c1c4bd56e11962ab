/*
 * Builds the Android screen for new minutes around form_, which makes the rows and takes the
 * pickers' results and the time dialog. doColumnView has to run first, as it builds those rows and
 * sets view_, which the requests are posted with. Both buttons lead through a confirm dialog to
 * send, and the fields are read only then, after the user has agreed.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/ScreenFilter.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace meeting = vm::common::meeting;

namespace plugin_10029 {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(common::server::kMeeting);
    view->getTitleBar()->title()->setText("新建会议纪要");
    auto rows = form_.build(act, {.hints = true, .captionEnd = "", .checkTime = false},
                            {VMPlugin::pluginImage("arrows.png"), VMPlugin::pluginImage("addHost.png")}, common::now(),
                            [this] { getDateAndTime(); });
    form_.addButtons({"发布", std::nullopt, [this] { onSendClick(); }},
                     {"保存草稿", std::nullopt, [this] { onSaveDraftsClick(); }});
    view->getContentView()->addView(rows);
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& cv) {
    common::installScreenFilter(
        cv, {.sends = {&send_}, .onPicked = [this](const CommandParam& p1, const Intent* p2) { form_.onPickerResult(p1, p2); }});
}

void InitPlugin::getDateAndTime() { form_.openDateTime(); }

void InitPlugin::onSendClick() {
    // A second tap while a request is still running must not post the same minutes twice.
    if (send_.underWay()) return;
    if (auto failure = form_.firstFailedCheck()) {
        common::toast(*failure);
        return;
    }
    common::showConfirmDialog("确定提交吗？", [this] { send(false); });
}

// Asks for no firstFailedCheck, so minutes with gaps can be kept as a draft.
void InitPlugin::onSaveDraftsClick() {
    if (send_.underWay()) return;
    common::showConfirmDialog("确定保存吗？", [this] { send(true); });
}

void InitPlugin::send(bool draft) {
    // A draft is posted as kAdd too; only the flag in publishFields, the done command and the
    // progress text tell it from a publication.
    send_.post(common::server::kMeeting, common::action::kAdd,
               meeting::publishFields(form_.fields(), draft, vm::sim::Os::Android), view_,
               draft ? common::cmd::kDraftDone : common::cmd::kPublishDone, common::AtEnd::CloseOnSuccess,
               {.progressTitle = "提示", .progressText = draft ? "保存草稿" : "发布中..."});
}

}  // namespace plugin_10029
