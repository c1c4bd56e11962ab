#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/sim/Cache.h"
#include "host/sim/Clock.h"
#include "host/sim/Events.h"
#include "host/sim/Json.h"
#include "host/sim/MainLoop.h"
#include "host/sim/Server.h"
#include "host/ui/Image.h"
#include "host/ui/Widget.h"

namespace vm::sim {

// The signed-in user and the login values of the host's local store.
struct Login {
    std::string userid = "1001";
    std::string nickname = "张三";
    std::string ticket = "demo-ticket";
    std::string companyId = "1";
};

struct Settings {
    double systemVersion = 8.0;
    double density = 2.0;
    int screenWidth = 320;
    int screenHeight = 568;
    // Item requests carry the login values (the ticket): the server and the map are reached
    // over https.
    std::string serverAddress = "https://10.0.0.2:8080/office";  // the company server
    std::string serviceHost = "10.0.0.2";                        // portraits, service trace page
    // The service trace page carries the login ticket: it is reached over https.
    std::string servicePageScheme = "https";
    std::string mapBase = "https://10.0.0.3/map/";               // static map pictures
    int pageSize = 20;
    int androidRowsPerScreen = 10;
};

enum class OverlayKind { Alert, Sheet, Dialog };

// A list load as the list screens take it: the rows are those the host's cache keeps.
struct LoadedList {
    bool ok = true;           // false: the load failed
    SharedRows rows;
    Json category;            // the category record (tab counts); null when the load brought none
};

// What the running host application gives the layers built below it (the host contracts
// host/ios and host/android, and common/): its login values, settings, clock, main loop,
// event log, row and record cache, the plugins' pictures, the overlays over the top screen,
// and the server's loads and requests. The host application (sim::Host) is the one
// implementation; it is the current one while it runs. This part of host/sim and the files
// it includes know no front-end.
class Services {
public:
    static Services& current();
    static Services* currentOrNull();
    // Pictures of the host's own (the add icon).
    static ui::ImagePtr hostImage(const std::string& name);

    virtual Os os() const = 0;
    virtual Login& login() = 0;
    virtual Settings& settings() = 0;
    virtual Clock& clock() = 0;
    virtual MainLoop& loop() = 0;
    virtual EventLog& events() = 0;
    virtual Cache& cache() = 0;
    virtual ui::ImagePtr pluginImage(int pluginId, const std::string& name) const = 0;

    virtual void showOverlay(OverlayKind kind, const std::shared_ptr<ui::Widget>& root) = 0;
    virtual void removeOverlay(const ui::Widget* root) = 0;
    virtual void toast(const std::string& text, bool longDuration) = 0;

    virtual std::string itemUrl(const std::string& action, const std::string& query) const = 0;
    virtual RequestRecord requestFromUrl(const std::string& url) const = 0;
    virtual void sendItemRequest(const RequestRecord& request, std::function<void(const ItemReply&)> done,
                                 std::weak_ptr<void> owner) = 0;
    virtual void sendAndroidTask(const RequestRecord& request, std::function<void(const ItemReply&)> done) = 0;
    virtual LoadedList loadList(const ListQuery& query) = 0;
    virtual std::optional<Json> loadDetail(const DetailQuery& query, bool useCache) = 0;

protected:
    Services();
    virtual ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
};

}  // namespace vm::sim
