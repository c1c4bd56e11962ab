#include "host/ios/FormRequest.h"

#include <cmath>
#include <cstdio>

#include "host/ios/VMViewController.h"
#include "host/ios/VelMorMessage.h"
#include "host/sim/Host.h"

namespace vm::ios {

std::string postText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_unsigned()) return std::to_string(value.get<unsigned long long>());
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number_float()) {
        double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
        return value.dump();
    }
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_null() || value.is_discarded()) return "";
    return value.dump();
}

FormRequest::FormRequest(std::string url, VMViewController* target, std::weak_ptr<void> owner)
    : url_(std::move(url)), target_(target), owner_(std::move(owner)) {}

std::shared_ptr<FormRequest> FormRequest::requestWithURL(const std::string& url, View* owner) {
    std::weak_ptr<void> token;
    if (VMViewController* screen = VelMorMessage::viewController(owner)) token = screen->token();
    else if (auto* top = sim::Host::current().topIosController()) token = top->token();
    return std::make_shared<FormRequest>(url, nullptr, token);
}

void FormRequest::addPostValue_forKey(const Json& value, const std::string& key) {
    fields_.emplace_back(key, postText(value));
}
void FormRequest::addPostValue_forKey(const std::string& value, const std::string& key) { fields_.emplace_back(key, value); }
void FormRequest::addPostValue_forKey(const char* value, const std::string& key) {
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
    if (started_) return;
    started_ = true;
    sim::Host& host = sim::Host::current();
    sim::RequestRecord record = host.requestFromUrl(url_);
    record.os = sim::Os::Ios;
    record.fields = fields_;
    record.ticket = host.login().ticket;
    record.companyId = host.login().companyId;
    auto self = shared_from_this();
    host.sendItemRequest(
        record,
        [self](const sim::ItemReply& reply) {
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
