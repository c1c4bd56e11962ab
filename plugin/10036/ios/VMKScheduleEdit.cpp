/*
 * Checks the progress typed for a project and posts it as an edit of that project. The hub that
 * opened the editor is the shared state: it tells whether the change is still allowed, supplies
 * the project id, receives the typed text and dismisses the editor. Confirming sends at most one
 * request, and its completion closes the editor before reloading the hub.
 */
#include "ios/VMKScheduleEdit.h"

#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/FormRequest.h"
#include "ios/VMKProjectManagementDetail.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10036 {

void VMKScheduleEdit::viewDidLoad() {
    ModalTextEditor::viewDidLoad();
    textView()->setKeyboardType(1);
}

void VMKScheduleEdit::store(const std::string& text) {
    if (auto* hub = viewControllerAs<VMKProjectManagementDetail>()) hub->detailData["schedule"] = text;
}

void VMKScheduleEdit::doConfirmClick() {
    auto* hub = viewControllerAs<VMKProjectManagementDetail>();
    if (!hub) return;
    if (!hub->managesProject()) {
        // A load since the editor opened took the change away: nothing is sent, the editor goes.
        auto keep = shared_from_this();
        // The reference taken above keeps this editor alive until the return, even if the
        // dismissal drops the last other one.
        hub->dismissModalViewControllerAnimated(true);
        return;
    }
    std::string text = textView()->text();
    store(text);
    std::optional<double> value = common::decimalNumber(text);
    // The missing value is tested first, so *value is read only when there is one. Both bounds are
    // allowed: 100 passes, 100.5 is refused.
    const char* refusal = !value ? "进度只能是数字" : *value < 0 ? "进度不能小于0" : *value > 100 ? "进度不能超过100" : nullptr;
    if (refusal) {
        showAlert_alertText(common::kNoticeTitle, refusal);
        return;
    }
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kProject),
                            {{"itemid", hub->projectId()}, {"opinion", common::opinion::kEdit}, {"schedule", common::decimalText(*value)}});
}

void VMKScheduleEdit::confirmRequestFinished_request(bool finished, FormRequest& request) {
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed, [this] {
        auto keep = shared_from_this();
        auto* hub = viewControllerAs<VMKProjectManagementDetail>();
        if (!hub) return;
        hub->dismissModalViewControllerAnimated(true);
        hub->reloadData(true);
    });
}

}  // namespace plugin_10036
