/*
 * Answers list, detail and item requests from values a script has set beforehand, and reads reply
 * texts into envelopes. Lists and counts are found by function and category, records by function
 * and item id; setting the same key again replaces the value. Each load or send is logged before
 * it is answered, so requests that find nothing are logged too.
 */
#include "host/sim/Server.h"

namespace vm::sim {

Envelope readEnvelope(const std::string& reply) {
    Envelope e;
    Json j = parseJson(reply);
    if (j.is_discarded() || !j.is_object() || !j.contains("status")) return e;
    const Json& status = j["status"];
    if (!status.is_number() && !status.is_string()) return e;
    e.valid = true;
    // Both 0 and "0" refuse; the text is compared exactly, so "00" does not.
    e.refused = status.is_number() ? status.get<double>() == 0 : status.get<std::string>() == "0";
    // A missing message is read as JSON null, which valueText turns into the empty text.
    e.message = valueText(j.contains("message") ? j["message"] : Json());
    return e;
}

namespace {
SharedJson shared(Json value) { return std::make_shared<const Json>(std::move(value)); }
}  // namespace

void ScriptedServer::setRows(const std::string& function, long long category, Json rows) {
    setRows(function, category, shared(std::move(rows)));
}

void ScriptedServer::setCounts(const std::string& function, long long category, Json counts) {
    setCounts(function, category, shared(std::move(counts)));
}

void ScriptedServer::setRecord(const std::string& function, long long itemId, Json record) {
    setRecord(function, itemId, shared(std::move(record)));
}

// A null value stands for JSON null, so that the maps never hold null.
void ScriptedServer::setRows(const std::string& function, long long category, SharedJson rows) {
    rows_[{function, category}] = rows ? std::move(rows) : shared(Json());
}

void ScriptedServer::setCounts(const std::string& function, long long category, SharedJson counts) {
    counts_[{function, category}] = counts ? std::move(counts) : shared(Json());
}

void ScriptedServer::setRecord(const std::string& function, long long itemId, SharedJson record) {
    records_[{function, itemId}] = record ? std::move(record) : shared(Json());
}

void ScriptedServer::queueReply(std::string text) { replies_.push_back(ItemReply{true, std::move(text)}); }

void ScriptedServer::queueFailure() { replies_.push_back(ItemReply{false, ""}); }

ListReply ScriptedServer::loadList(const ListQuery& query) {
    listLoads_.push_back(query);
    ListReply reply;
    auto rows = rows_.find({query.function, query.category});
    if (rows != rows_.end() && rows->second->is_array()) {
        const Json& all = *rows->second;
        std::size_t from = 0, to = all.size();
        // Pages count from 1, and a page of 0 or less reads as the first. With 50 rows and a page
        // size of 20, page 3 gives rows 40 to 49; page 4 starts at 60, past the end of 50, so the
        // loop adds nothing. Without a positive page size all rows are given.
        if (query.pageSize > 0) {
            from = static_cast<std::size_t>(query.page > 0 ? query.page - 1 : 0) * static_cast<std::size_t>(query.pageSize);
            to = std::min(all.size(), from + static_cast<std::size_t>(query.pageSize));
        }
        for (std::size_t i = from; i < to; ++i) reply.rows.push_back(all[i]);
    }
    auto counts = counts_.find({query.function, query.category});
    if (counts != counts_.end()) reply.category = *counts->second;
    return reply;
}

std::optional<Json> ScriptedServer::loadDetail(const DetailQuery& query) {
    detailLoads_.push_back(query);
    auto it = records_.find({query.function, query.itemId});
    if (it == records_.end()) return std::nullopt;
    // A copy, because the stored record is const and may be shared; the tab added below stays out
    // of later replies.
    Json record = *it->second;
    // The server tells the viewer's list tab back as "pcatid" where the record names none.
    if (record.is_object() && query.tab && !record.contains("pcatid")) record["pcatid"] = *query.tab;
    return record;
}

ItemReply ScriptedServer::send(const RequestRecord& request) {
    requests_.push_back(request);
    // Queued replies are used up one per request, in order; after the last, defaultReply answers.
    if (replies_.empty()) return ItemReply{true, defaultReply};
    ItemReply reply = replies_.front();
    replies_.pop_front();
    return reply;
}

}  // namespace vm::sim
