#pragma once

#include <memory>
#include <string>

#include "host/android/JSONObject.h"
#include "host/sim/Events.h"

namespace vm::android {

class ColumnView;

// One item request. It runs in the host, also after its screen has closed; at its end the
// host takes down its progress dialog, shows a toast when the transfer failed or the server
// refused it, and delivers its completion command to its column view's filter while that
// screen is still open: param1 1 after a success, 0 after a failed transfer, a refusal or a
// reply that is no envelope; param2 the reply when it is a JSON object, else nil.
class APITask : public std::enable_shared_from_this<APITask> {
public:
    void setAction(const std::string& action) { action_ = action; }
    void addPostParam(const std::string& key, const std::string& value);
    void addPostParam(const std::string& key, const char* value) { addPostParam(key, std::string(value ? value : "")); }
    void addPostParam(const std::string& key, long long value) { addPostParam(key, std::to_string(value)); }
    void addPostParam(const std::string& key, int value) { addPostParam(key, std::to_string(value)); }
    void addPostParam(const std::string& key, const Json& value) { addPostParam(key, jsonText(value)); }
    // A third, numeric argument is ignored.
    template <class V>
    void addPostParam(const std::string& key, const V& value, int) {
        addPostParam(key, value);
    }
    void setCompanyId(const std::string& id) { companyId_ = id; }
    void setCommand(int command, int = 1, int = 1) { command_ = command; }
    void setColumnView(ColumnView* view);
    void setColumnView(const std::shared_ptr<ColumnView>& view) { setColumnView(view.get()); }
    void showProgress(const std::string& title, const std::string& text);
    void showProgress(const std::string& text) { showProgress("", text); }
    void executeTask();

    const sim::Fields& fields() const { return fields_; }
    int command() const { return command_; }

private:
    std::string action_;
    sim::Fields fields_;
    std::string companyId_;
    int command_ = 0;
    std::weak_ptr<void> viewOwner_;
    ColumnView* view_ = nullptr;
    bool progress_ = false;
    std::string progressTitle_, progressText_;
    bool started_ = false;
};

using APITaskPtr = std::shared_ptr<APITask>;

// The host's local store as Android screens reach it.
class DBUtil {
public:
    std::string checkTicket() const;
    std::string getCompanyId() const;
    // {"userid": number, "nickname": text}
    JSONObject getLoginInfo() const;
    void clearFunctionItemList(const std::string& function, long long category);
    void deleteFunctionItemDetail(const std::string& function, long long itemId);
};

using DBUtilPtr = std::shared_ptr<DBUtil>;

// A location fix; its result comes as command 740 to the column view's filter.
class LocationTask {
public:
    void setColumnView(ColumnView* view);
    void setColumnView(const std::shared_ptr<ColumnView>& view) { setColumnView(view.get()); }
    void executeTask();

private:
    ColumnView* view_ = nullptr;
    std::weak_ptr<void> owner_;
};

using LocationTaskPtr = std::shared_ptr<LocationTask>;

}  // namespace vm::android
