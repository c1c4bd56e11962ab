/*
 * Collects a text, picture paths and post values, then sends them as one upload request and
 * reports the end to the delegate. The function name, server and values must be set before
 * startUpload, which builds the request from them at that moment.
 */
#include "host/ios/VMChatInputUploader.h"

#include "host/ios/FormRequest.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Services.h"

namespace vm::ios {

void VMChatInputUploader::initWithChatData_voiceFile_imageArray(const std::string& text, const std::string&,
                                                               const Json& images) {
    text_ = text;
    files_.clear();
    if (images.is_array())
        for (auto& f : images) files_.push_back(postText(f));
}

void VMChatInputUploader::setPostValue_forKey(const Json& value, const std::string& key) {
    // Appends without looking for the key, so setting a key twice keeps both entries.
    fields_.emplace_back(key, postText(value));
}

void VMChatInputUploader::startUpload() {
    sim::Services& host = sim::Services::current();
    auto r = sim::RequestRecord::forUpload(sim::Os::Ios, function_, server_, fields_, files_, text_);
    r.ticket = host.login().ticket;
    r.companyId = host.login().companyId;
    std::weak_ptr<void> owner;
    // A delegate that is a screen ties the request to its life token; for other delegates the
    // owner stays empty.
    if (auto* screen = dynamic_cast<VMViewController*>(delegate_)) owner = screen->token();
    auto self = shared_from_this();
    host.sendItemRequest(
        r,
        [self](const sim::ItemReply& reply) {
            // Stored before the delegate is called, so that it can read responseString.
            self->response_ = reply.finished ? reply.response : std::string();
            if (self->delegate_) self->delegate_->uploadFinished_boardId_pid_finished(*self, 0, 0, reply.finished);
        },
        owner);
}

}  // namespace vm::ios
