#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/sim/Events.h"
#include "host/sim/Json.h"

namespace vm::sim {

struct ListQuery {
    Os os = Os::Ios;
    std::string function;
    long long category = 0;
    int filterStyle = -1;
    int listMode = 0;
    int page = 1;
    int pageSize = 20;        // 0: every row in one page (no paging)
    std::string moreParams;
};

struct ListReply {
    bool ok = true;           // false: the load failed
    Json rows = Json::array();
    Json category;            // the category record (tab counts); null when the load brought none
};

struct DetailQuery {
    Os os = Os::Ios;
    std::string function;
    long long itemId = 0;
    std::optional<long long> tab;   // the list tab the opener handed over, where it did
};

struct ItemReply {
    bool finished = true;     // false: the transfer failed
    std::string response;     // the reply text
};

// The reply to an item request: "status" (a number, or its text) 0 refused, any other value
// success; "message" shown on a refusal. A reply that is not a JSON object with such a
// "status" is not an envelope.
struct Envelope {
    bool valid = false;
    bool refused = false;
    std::string message;
};
Envelope readEnvelope(const std::string& reply);

// The company server as the host reaches it.
class Server {
public:
    virtual ~Server() = default;
    virtual ListReply loadList(const ListQuery& query) = 0;
    virtual std::optional<Json> loadDetail(const DetailQuery& query) = 0;
    virtual ItemReply send(const RequestRecord& request) = 0;
};

// Rows, records and replies set per case; answers every request from them.
class ScriptedServer : public Server {
public:
    void setRows(const std::string& function, long long category, Json rows);
    void setCounts(const std::string& function, long long category, Json counts);
    void setRecord(const std::string& function, long long itemId, Json record);
    // The same with a value shared with other servers (data read once and loaded into every
    // new host); the server never changes it.
    void setRows(const std::string& function, long long category, SharedJson rows);
    void setCounts(const std::string& function, long long category, SharedJson counts);
    void setRecord(const std::string& function, long long itemId, SharedJson record);
    // The end of the next item request: a reply text, or a failed transfer.
    void queueReply(std::string text);
    void queueFailure();
    // The reply when none is queued.
    std::string defaultReply = R"({"status":1,"message":""})";

    ListReply loadList(const ListQuery& query) override;
    std::optional<Json> loadDetail(const DetailQuery& query) override;
    ItemReply send(const RequestRecord& request) override;

    const std::vector<ListQuery>& listLoads() const { return listLoads_; }
    const std::vector<DetailQuery>& detailLoads() const { return detailLoads_; }
    const std::vector<RequestRecord>& requests() const { return requests_; }

private:
    using Key = std::pair<std::string, long long>;
    std::map<Key, SharedJson> rows_, counts_, records_;   // never null
    std::deque<ItemReply> replies_;
    std::vector<ListQuery> listLoads_;
    std::vector<DetailQuery> detailLoads_;
    std::vector<RequestRecord> requests_;
};

}  // namespace vm::sim
