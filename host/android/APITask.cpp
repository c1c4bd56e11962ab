/*
 * Sends an Android screen's item requests and brings their outcome back as a command, with access
 * to the login, the local cache and location fixes beside it. A request is filled with its
 * parameters first; executeTask then copies them into a record for the host. Both kinds of task
 * keep the column view as a raw pointer paired with a weak token of its activity, because the
 * screen may close before the answer comes.
 */
#include "host/android/APITask.h"

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Platform.h"
#include "host/sim/Services.h"

namespace vm::android {

void APITask::addPostParam(const std::string& key, const std::string& value) { fields_.emplace_back(key, value); }

// The view needs its context by now: without one the token stays empty, counts as expired, and the
// reply never reaches the filter.
void APITask::setColumnView(ColumnView* view) {
    view_ = view;
    viewOwner_ = (view && view->getContext()) ? view->getContext()->token() : std::weak_ptr<void>();
}

void APITask::showProgress(const std::string& title, const std::string& text) {
    progress_ = true;
    progressTitle_ = title;
    progressText_ = text;
    if (view_ && view_->getContext()) view_->getContext()->showProgress(title, text);
}

void APITask::executeTask() {
    // A task is sent once; further calls do nothing.
    if (started_) return;
    started_ = true;
    sim::Services& host = sim::Services::current();
    sim::RequestRecord r;
    r.os = sim::Os::Android;
    r.action = action_;
    r.query = std::string(1, '-');  // an API task names no function query
    r.fields = fields_;
    r.companyId = companyId_;
    // Looked up in the record's fields, so they must be copied in first.
    r.ticket = r.field("ticket");
    r.command = command_;
    // Keeps the task alive until its reply, which requires the task to be owned by a shared_ptr.
    auto self = shared_from_this();
    host.sendAndroidTask(r, [self](const sim::ItemReply& reply) {
        // Runs whether or not the screen is still open.
        ColumnView* view = self->viewOwner_.expired() ? nullptr : self->view_;
        // Progress is taken down before the command check, so a task with command 0 still loses
        // its dialog.
        if (view && self->progress_ && view->getContext()) view->getContext()->hideProgress();
        if (self->command_ == 0 || !view) return;
        auto filter = view->commandFilter();
        if (!filter) return;
        // param1 tells how the task ended: 1 after a success, 0 after a failed transfer, a
        // refusal or a reply that is no envelope; param2 is the reply when it is a record.
        sim::Envelope envelope = sim::readEnvelope(reply.response);
        bool success = reply.finished && envelope.valid && !envelope.refused;
        Json record = reply.finished ? parseJson(reply.response) : Json();
        if (record.is_object()) {
            // The Intent lives only for this call, so a filter must copy what it wants to keep.
            Intent result{JSONObject(record)};
            filter->preCommand(self->command_, CommandParam::number(success ? 1 : 0), &result);
        } else {
            filter->preCommand(self->command_, CommandParam::number(success ? 1 : 0), nullptr);
        }
    });
}

std::string DBUtil::checkTicket() const { return sim::Services::current().login().ticket; }

std::string DBUtil::getCompanyId() const { return sim::Services::current().login().companyId; }

JSONObject DBUtil::getLoginInfo() const {
    auto& login = sim::Services::current().login();
    Json j{{"nickname", login.nickname}};
    j["userid"] = jsonInteger(Json(login.userid));
    return JSONObject(j);
}

void DBUtil::clearFunctionItemList(const std::string& function, long long category) {
    sim::Services::current().cache().clearRows(function, category);
}

void DBUtil::deleteFunctionItemDetail(const std::string& function, long long itemId) {
    sim::Services::current().cache().dropRecord(function, itemId);
}

void LocationTask::setColumnView(ColumnView* view) {
    view_ = view;
    owner_ = (view && view->getContext()) ? view->getContext()->token() : std::weak_ptr<void>();
}

// The token goes along with the raw pointer, so that a closed screen can be told from an open one.
void LocationTask::executeTask() { Platform::current().requestAndroidLocation(view_, owner_); }

}  // namespace vm::android
