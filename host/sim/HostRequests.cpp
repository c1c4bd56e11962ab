/*
 * Carries requests and loads to the server and commands to Android views. Calls to server_ return
 * their reply directly; for item requests the callback is posted to loop_ and so runs after the
 * sender has returned, while lists and details are handed back as results. Successful loads also
 * fill cache_, which loadDetail can answer from.
 */
#include "host/sim/Host.h"

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/ui/PrintedText.h"

namespace vm::sim {

// ---- requests and loads

std::string Host::itemUrl(const std::string& action, const std::string& query) const {
    // Nothing is encoded here, so action and query must already be fit for a URL.
    return settings_.serverAddress + "/plugin.do?action=" + action + (query.empty() ? "" : "&" + query);
}

// Splits off the action only when it comes first. For "plugin.do?action=save&id=5" the action is
// "save" and the query "id=5"; with "id=5&action=save" the action stays empty and the query is
// kept whole.
RequestRecord Host::requestFromUrl(const std::string& url) const {
    RequestRecord r;
    r.url = url;
    std::size_t q = url.find('?');
    std::string query = q == std::string::npos ? "" : url.substr(q + 1);
    if (query.rfind("action=", 0) == 0) {
        std::size_t amp = query.find('&');
        r.action = query.substr(7, amp == std::string::npos ? std::string::npos : amp - 7);
        r.query = amp == std::string::npos ? "" : query.substr(amp + 1);
    } else {
        r.query = query;
    }
    return r;
}

void Host::sendItemRequest(const RequestRecord& request, std::function<void(const ItemReply&)> done,
                           std::weak_ptr<void> owner) {
    events_.add(Event::Kind::Request, requestLine(request));
    ItemReply reply = server_->send(request);
    loop_.post([done = std::move(done), reply] { done(reply); }, std::move(owner));
}

void Host::sendAndroidTask(const RequestRecord& request, std::function<void(const ItemReply&)> done) {
    events_.add(Event::Kind::Request, requestLine(request));
    ItemReply reply = server_->send(request);
    // Posted without an owner, so done also runs after the screen has closed and must not assume
    // it is still there.
    loop_.post([this, done = std::move(done), reply] {
        // No failure stays silent, whether or not the screen is still open. The reply is read
        // as the iOS screens read it.
        Envelope envelope = readEnvelope(reply.response);
        // A failed or unreadable reply gets the fixed network message, a refusal the server's own.
        // Either way done still runs, after the toast.
        if (!reply.finished || !envelope.valid) toast("网络错误，请检查连接后重试", false);
        else if (envelope.refused) toast(envelope.message, false);
        done(reply);
    });
}

LoadedList Host::loadList(const ListQuery& query) {
    events_.add(Event::Kind::LoadList,
                "load list " + ui::escapeControls(query.function) + " " + std::to_string(query.category) + " " +
                    ui::escapeControls(query.moreParams));
    ListReply reply = server_->loadList(query);
    LoadedList loaded;
    loaded.ok = reply.ok;
    loaded.rows = shareRows(std::move(reply.rows));
    loaded.category = std::move(reply.category);
    // A failed load leaves the cached rows and counts as they were, and a null category leaves the
    // counts alone.
    if (loaded.ok) {
        cache_.putRows(query.function, query.category, loaded.rows, query.page > 1);
        if (!loaded.category.is_null()) cache_.putCounts(query.function, query.category, loaded.category);
    }
    return loaded;
}

std::optional<Json> Host::loadDetail(const DetailQuery& query, bool useCache) {
    // A cache hit returns before the event is logged. Without useCache the cache is not read, but
    // the fresh record is still stored.
    if (useCache) {
        if (auto cached = cache_.record(query.function, query.itemId)) return cached;
    }
    events_.add(Event::Kind::LoadDetail,
                "load detail " + ui::escapeControls(query.function) + " " + std::to_string(query.itemId));
    auto record = server_->loadDetail(query);
    // A reply that is not an object counts as a failure and does not replace a cached record.
    if (!record || !record->is_object()) return std::nullopt;
    cache_.putRecord(query.function, query.itemId, *record);
    return record;
}

// ---- commands

bool Host::deliverCommand(android::Activity* target, int command, const android::CommandParam& p1,
                          const android::Intent* p2) {
    // False means there was no view to receive the command; a view without a filter still counts
    // as reached, though nothing runs.
    if (!target || target->isFinishing()) return false;
    auto view = target->columnView();
    if (!view) return false;
    auto filter = view->commandFilter();
    if (!filter) return true;
    filter->preCommand(command, p1, p2);
    return true;
}

bool Host::deliverCommandToTop(int command, const android::CommandParam& p1, const android::Intent* p2) {
    return deliverCommand(topActivity(), command, p1, p2);
}

void Host::toast(const std::string& text, bool) {
    toasts_.push_back(text);
    events_.add(Event::Kind::Toast, "toast " + ui::quoteText(text));
}

}  // namespace vm::sim
