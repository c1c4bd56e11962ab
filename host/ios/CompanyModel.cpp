/*
 * Gives plugins one shared place to read host data, with each call forwarded to the current
 * services or platform. The model keeps no data itself, so results follow whatever login, cache
 * and location are current at the time of the call.
 */
#include "host/ios/CompanyModel.h"

#include "host/ios/Platform.h"
#include "host/sim/Services.h"

namespace vm::ios {

CompanyModel& CompanyModel::sharedModel() {
    // Created on first use and shared by all callers after that.
    static CompanyModel model;
    return model;
}

VelmorApp& CompanyModel::getVelmorApp() {
    static VelmorApp app;
    return app;
}

void VelmorApp::navPopViewController() { Platform::current().popTopIos(); }

Json CompanyModel::getLoginInfo() const {
    auto& login = sim::Services::current().login();
    // Built new on each call, so changing the result does not change the login.
    return Json{{"userid", login.userid}, {"nickname", login.nickname}};
}

// Holds nothing but the number: 105 gives {"function": 105}.
Json CompanyModel::getColumnByFunctionId(int function) const { return Json{{"function", function}}; }

Json CompanyModel::getFunctionCategory_parentId(const std::string& function, long long category) const {
    return sim::Services::current().cache().counts(function, category);
}

Json CompanyModel::getFunctionItemForId_categoryId_itemId(const std::string& function, long long category,
                                                         long long itemId) const {
    return sim::Services::current().cache().row(function, category, itemId);
}

Json CompanyModel::getCurrentLocation() const { return Platform::current().currentLocation(); }

std::string CompanyModel::getUrl_params(const std::string& action, const std::string& query) const {
    return sim::Services::current().itemUrl(action, query);
}

}  // namespace vm::ios
