/*
 * Builds the shared event form into an empty function view and fills it when the detail delegate
 * delivers the record. The form is laid out before a record is there, and showResult later writes
 * into those same fields.
 */
#include "android/initplugin.h"

#include "common/ServerFunctions.h"
#include "common/android/RecordText.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10050 {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName(common::server::kProgressEvent);
    form.build(act, *view, plugin_10048::AndroidEventFormLook{false, "动态详情", "内容详情："});
    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    form.createFilter();
    return view;
}

void InitPlugin::showResult(JSONObject& r) {
    // What the form posts back comes out empty for a null in the record, never as "null".
    form.itemId = common::textOrEmpty(r, "itemid");
    form.subject->setText(common::textOrEmpty(r, "evolveName"));
    form.showMoment(r.getLong("evolveTime"));
    form.place->setText(common::textOrEmpty(r, "address"));
    // The flag is narrowed to 0 or 1: a record value of 2 is shown as 1, and only 0 counts as no
    // milestone.
    form.showMilestone(r.getInt("isMilestone") == 0 ? 0 : 1);
    form.showPerson(common::textOrEmpty(r, "mainUserName"), common::textOrEmpty(r, "mainUser"));
    VMPlugin::setViewText(form.remarks, common::textOrEmpty(r, "remarks"));
}

}  // namespace plugin_10050
