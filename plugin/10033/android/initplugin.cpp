/*
 * Puts the trip form's rows and two buttons into one scrolling column and carries a tap through to
 * the request. Both taps stop while send_ is under way and then ask for confirmation; a submission
 * must also pass the form's checks first, which a draft skips. Both end in send, where the draft
 * flag picks the fields and the command. Results of pickers opened from the form come back through
 * the screen filter.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/FormRows.h"
#include "common/android/ScreenFilter.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10033 {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    // A borrowed pointer for send to use later; the returned view keeps the ownership, so view_
    // does not keep it alive.
    view_ = view.get();
    view->setFunctionName(common::server::kTrip);
    view->getTitleBar()->title()->setText("出差申请单");

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto page = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    page->setBackgroundColor(0xFFEEEEEEu);
    scroll->addView(page);
    form.build(act, *page, AndroidTripFormTexts{}, common::now());

    auto buttons = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, common::getDpValue(act, 50));
    page->addView(buttons);
    struct ButtonSpec {
        const char* text;
        void (InitPlugin::*onClick)();
    } specs[] = {{"提交申请", &InitPlugin::onSendClick}, {"保存草稿", &InitPlugin::onSaveDraftsClick}};
    for (auto& b : specs) {
        auto button = VMPlugin::createButton();
        button->setText(b.text);
        auto handler = b.onClick;
        // The member pointer is copied into the lambda because specs is a local that is gone by
        // the time of a tap. The lambda also holds this, so the plugin object must outlive the
        // buttons.
        common::onClick(*button, [this, handler] { (this->*handler)(); });
        buttons->addView(button, common::weighted(MATCH_PARENT));
    }

    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    // The filter gets the address of send_, not a copy, so it works with the same object that the
    // button handlers ask about underWay.
    common::installScreenFilter(view, {.sends = {&send_},
                                       .onPicked = [this](const CommandParam& p1, const Intent* p2) { form.onPickerResult(p1, p2); },
                                       .fix = common::FormLocationFix::Asked});
}

void InitPlugin::onSendClick() {
    if (send_.underWay()) return;
    if (const char* failure = form.firstFailedCheck()) {
        common::toast(failure);
        return;
    }
    common::showConfirmDialog("确定提交吗？", [this] { send(false); });
}

void InitPlugin::onSaveDraftsClick() {
    if (send_.underWay()) return;
    common::showConfirmDialog("确定保存吗？", [this] { send(true); });
}

void InitPlugin::send(bool draft) {
    send_.post(common::server::kTrip, common::action::kAdd, form.fields(draft), view_,
               draft ? common::cmd::kDraftDone : common::cmd::kPublishDone, common::AtEnd::CloseOnSuccess);
}

}  // namespace plugin_10033
