#include "android/initplugin.h"

#include "common/ServerFunctions.h"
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
    form.itemId = r.getString("itemid");
    form.subject->setText(r.getString("evolveName"));
    form.showMoment(r.getLong("evolveTime"));
    form.place->setText(r.getString("address"));
    form.showMilestone(r.getInt("isMilestone"));
    form.showPerson(r.getString("mainUserName"), r.getString("mainUser"));
    VMPlugin::setViewText(form.remarks, r.getString("remarks"));
}

}  // namespace plugin_10050
