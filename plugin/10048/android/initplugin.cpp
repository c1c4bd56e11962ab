/*
 * Builds the Android screen for a new event by leaving the rows to the shared form, which draws
 * them into an empty function view and then receives its starting values.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/ServerFunctions.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10048 {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject& json) {
    // The form keeps the project id as text, so a "category" of 7 becomes "7".
    form.projectId = std::to_string(json.getInt("category"));
    JSONObject login = VMPlugin::createDBUtil()->getLoginInfo();
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName(common::server::kProgressEvent);
    form.build(act, *view, AndroidEventFormLook{true, "发布动态", "更多描述："});
    form.showMoment(common::now());
    form.showMilestone(0);
    form.showPerson(login.getString("nickname"), login.getString("userid"));
    form.createFilter();
    return view;
}

}  // namespace plugin_10048
