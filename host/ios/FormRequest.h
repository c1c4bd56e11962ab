#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/sim/Events.h"
#include "host/sim/Json.h"

namespace vm::ios {

class VMViewController;
class View;

// The host's form request: fields posted in the order added; at its end the host calls the
// target's confirmRequestFinished_request (or, for a request a view made itself, didFinish or
// didFail) on the user-interface thread. A request whose screen has closed ends silently.
class FormRequest : public std::enable_shared_from_this<FormRequest> {
public:
    FormRequest(std::string url, VMViewController* target, std::weak_ptr<void> owner);
    // A request made by a view (the attendance sign views), with callbacks of its own.
    static std::shared_ptr<FormRequest> requestWithURL(const std::string& url, View* owner);

    void addPostValue_forKey(const Json& value, const std::string& key);
    void addPostValue_forKey(const std::string& value, const std::string& key);
    void addPostValue_forKey(const char* value, const std::string& key);
    void addPostValue_forKey(long long value, const std::string& key);
    void addPostValue_forKey(int value, const std::string& key);
    void addPostValue_forKey(double value, const std::string& key);
    void startAsynchronous();

    const std::string& url() const { return url_; }
    const sim::Fields& fields() const { return fields_; }
    const std::string& responseString() const { return response_; }
    bool isFinished() const { return finished_; }
    bool isStarted() const { return started_; }

    std::function<void(FormRequest&)> didFinish;   // a reply arrived
    std::function<void(FormRequest&)> didFail;     // the transfer failed

private:
    std::string url_;
    VMViewController* target_ = nullptr;
    std::weak_ptr<void> owner_;
    sim::Fields fields_;
    std::string response_;
    bool finished_ = false;
    bool started_ = false;
};

using FormRequestPtr = std::shared_ptr<FormRequest>;

// A posted value as text: texts unchanged, numbers as their decimal text, null as empty.
std::string postText(const Json& value);

}  // namespace vm::ios
