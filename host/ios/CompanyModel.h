#pragma once

#include <string>

#include "host/sim/Json.h"

namespace vm::ios {

class VelmorApp {
public:
    // Closes the top screen of the navigation stack.
    void navPopViewController();
};

// The host's shared model: the signed-in user, cached rows and tab counts, the location.
class CompanyModel {
public:
    static CompanyModel& sharedModel();
    static VelmorApp& getVelmorApp();

    // {"userid": text, "nickname": text}
    Json getLoginInfo() const;
    // A new column record of a host function (105: the member picker).
    Json getColumnByFunctionId(int function) const;
    // The tab counts of the last load of that function and category; null before any.
    Json getFunctionCategory_parentId(const std::string& function, long long category) const;
    // The cached row of that item; null when the list did not load it.
    Json getFunctionItemForId_categoryId_itemId(const std::string& function, long long category, long long itemId) const;
    // Null while there is no fix; else "subaddress", "latitude", "longitude" (and the
    // coarser address parts the host filled).
    Json getCurrentLocation() const;
    std::string getUrl_params(const std::string& action, const std::string& query) const;
};

}  // namespace vm::ios
