// One screen of the package, chosen by the input, fed the input's server answers, then explored
// by a user who taps everything.
//
// The input is a JSON object, every key optional:
//   {"os": "ios" | "android", "plugin": <number>, "column": {<column record>},
//    "rows": [<rows of every list>], "counts": {<category record>}, "record": {<every detail>},
//    "reply": "<text of every item request's reply>"}
// The plugin opened is the package's first whose id is at least the number (past the last one,
// the first), so that any number opens a screen and every plugin the package gains is reached.
// Rows that are no array fail every list load, a missing record fails every detail load, and a
// reply that is no text fails every transfer.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "fuzz/FuzzTargets.h"
#include "host/testing/Explore.h"
#include "host/testing/Session.h"

namespace vm::fuzz {

namespace {

// Answers every load and request from the input, whatever its function, category or item.
class InputServer : public sim::Server {
public:
    explicit InputServer(const Json& input) : input_(input) {}

    sim::ListReply loadList(const sim::ListQuery& query) override {
        sim::ListReply reply;
        const Json* rows = find("rows");
        if (!rows || !rows->is_array()) {
            reply.ok = false;
            return reply;
        }
        std::size_t from = 0, to = rows->size();
        if (query.pageSize > 0) {
            from = static_cast<std::size_t>(query.page > 0 ? query.page - 1 : 0) * static_cast<std::size_t>(query.pageSize);
            to = std::min(to, from + static_cast<std::size_t>(query.pageSize));
        }
        for (std::size_t i = from; i < to; ++i) reply.rows.push_back((*rows)[i]);
        if (const Json* counts = find("counts")) reply.category = *counts;
        return reply;
    }

    std::optional<Json> loadDetail(const sim::DetailQuery&) override {
        const Json* record = find("record");
        if (!record) return std::nullopt;
        return *record;
    }

    sim::ItemReply send(const sim::RequestRecord&) override {
        const Json* reply = find("reply");
        if (!reply) return sim::ItemReply{true, R"({"status":1,"message":""})"};
        if (!reply->is_string()) return sim::ItemReply{false, ""};
        return sim::ItemReply{true, reply->get<std::string>()};
    }

private:
    const Json* find(const char* key) const {
        auto it = input_.find(key);
        return it == input_.end() ? nullptr : &*it;
    }
    const Json& input_;
};

const std::vector<int>& packagePlugins() {
    static const std::vector<int> ids = sim::Package::load(harness::defaultPackagePath())->pluginIds();
    return ids;
}

int choosePlugin(const Json& wanted) {
    const auto& ids = packagePlugins();
    if (ids.empty()) return 0;
    if (!wanted.is_number()) return ids.front();
    double n = wanted.get<double>();
    for (int id : ids)
        if (id >= n) return id;
    return ids.front();
}

}  // namespace

int screenInput(const std::uint8_t* data, std::size_t size) {
    Json input = parseJson(std::string(reinterpret_cast<const char*>(data), size));
    if (!input.is_object()) return -1;
    Json column = input.value("column", Json::object());
    if (!column.is_object()) return -1;
    sim::Os os = input.value("os", Json()) == "android" ? sim::Os::Android : sim::Os::Ios;
    int plugin = choosePlugin(input.value("plugin", Json()));

    harness::Session s = harness::standardSession(os);
    s.host().setServer(std::make_shared<InputServer>(input));
    try {
        s.open(plugin, column);
        harness::exploreEverything(s);
    } catch (const harness::HarnessError&) {
        // A step the screen does not offer: not a fault.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plugin %d threw: %s\n", plugin, e.what());
        std::abort();
    }
    return 0;
}

}  // namespace vm::fuzz
