/*
 * Collects form fields as key and text pairs and posts them once through the simulated host
 * services. The addPostValue_forKey overloads turn their value into text and append it to fields_;
 * startAsynchronous copies the fields into a record with the login's ticket and company, then
 * hands it over with a reply callback. The reply goes to target_ if there is one, otherwise to
 * didFinish or didFail, so those two must be set before the reply comes.
 */
#include "host/ios/FormRequest.h"

#include <cstdio>

#include "host/ios/Platform.h"
#include "host/ios/VMViewController.h"
#include "host/ios/VelMorMessage.h"
#include "host/sim/Services.h"

namespace vm::ios {

std::string postText(const Json& value) { return valueText(value); }

FormRequest::FormRequest(std::string url, VMViewController* target, std::weak_ptr<void> owner)
    : url_(std::move(url)), target_(target), owner_(std::move(owner)) {}

std::shared_ptr<FormRequest> FormRequest::requestWithURL(const std::string& url, View* owner) {
    std::weak_ptr<void> token;
    // The token comes from the owner's screen, else from the top screen. If neither is found it
    // stays empty. The target is null, so the reply goes to didFinish or didFail.
    if (VMViewController* screen = VelMorMessage::viewController(owner)) token = screen->token();
    else if (auto* top = Platform::current().topIosController()) token = top->token();
    return std::make_shared<FormRequest>(url, nullptr, token);
}

void FormRequest::addPostValue_forKey(const Json& value, const std::string& key) {
    fields_.emplace_back(key, postText(value));
}
void FormRequest::addPostValue_forKey(const std::string& value, const std::string& key) { fields_.emplace_back(key, value); }
void FormRequest::addPostValue_forKey(const char* value, const std::string& key) {
    // A null pointer is posted as an empty text, since a std::string must not be built from null.
    // The key is still sent.
    fields_.emplace_back(key, value ? value : "");
}
void FormRequest::addPostValue_forKey(long long value, const std::string& key) {
    fields_.emplace_back(key, std::to_string(value));
}
void FormRequest::addPostValue_forKey(int value, const std::string& key) { fields_.emplace_back(key, std::to_string(value)); }
void FormRequest::addPostValue_forKey(double value, const std::string& key) {
    fields_.emplace_back(key, postText(Json(value)));
}

void FormRequest::startAsynchronous() {
    // A request goes out at most once; a second call returns here, even after the reply has come.
    if (started_) return;
    started_ = true;
    sim::Services& host = sim::Services::current();
    sim::RequestRecord record = host.requestFromUrl(url_);
    record.os = sim::Os::Ios;
    // The fields are copied now, so values added after the start do not reach this record.
    record.fields = fields_;
    record.ticket = host.login().ticket;
    record.companyId = host.login().companyId;
    // The callback holds this shared pointer, so the request outlives a caller that drops its own.
    // The object must already be owned by a shared_ptr, or shared_from_this throws.
    auto self = shared_from_this();
    host.sendItemRequest(
        record,
        [self](const sim::ItemReply& reply) {
            // Both results are stored before a callback runs, because the callback reads them
            // through the request it is given.
            self->finished_ = reply.finished;
            self->response_ = reply.response;
            if (self->target_) {
                self->target_->confirmRequestFinished_request(reply.finished, *self);
            } else if (reply.finished) {
                if (self->didFinish) self->didFinish(*self);
            } else {
                if (self->didFail) self->didFail(*self);
            }
        },
        owner_);
}

}  // namespace vm::ios
