#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/android/Platform.h"
#include "host/ios/Platform.h"
#include "host/sim/Package.h"
#include "host/sim/Services.h"
#include "host/ui/Widget.h"

namespace vm::ios {
class VMViewController;
class FunctionDetailEmptyController;
class MemberPicker;
}  // namespace vm::ios
namespace vm::android {
class Activity;
class ColumnView;
class Module;
class CommandParam;
class Intent;
}  // namespace vm::android

namespace vm::sim {

struct Overlay {
    OverlayKind kind;
    std::shared_ptr<ui::Widget> root;
    std::weak_ptr<void> owner;   // the screen beneath it when it came up
};

struct Location {
    Json iosCurrent;               // the current location record; null while there is no fix
    double latitude = 0;
    double longitude = 0;
    int iosRequests = 0;
    struct AndroidRequest {
        android::ColumnView* view;
        std::weak_ptr<void> owner;
    };
    std::vector<AndroidRequest> androidPending;   // one a screen, until its fix or its end
};

struct AndroidPicker {
    android::Activity* caller = nullptr;
    std::weak_ptr<void> owner;
    int mode = 1;
    std::string ticked;   // the ids it starts with ticked, each followed by ","
};

// A screen waiting for the picture chooser.
struct PictureRequest {
    ios::FunctionDetailEmptyController* screen = nullptr;
    android::Activity* activity = nullptr;
    std::weak_ptr<void> owner;
};

// One screen of the navigation stack.
struct Screen {
    int pluginId = 0;
    std::string title;
    Json column;
    std::shared_ptr<ios::VMViewController> controller;
    std::vector<std::shared_ptr<ios::VMViewController>> modals;
    std::shared_ptr<android::Activity> activity;
};

// The host application: the package, the navigation stack, the main loop, the login store,
// the clock, location, the member picker, the row and record cache and the server.
// One host exists at a time. The layers below it reach it through the interfaces it
// implements (sim::Services, ios::Platform, android::Platform); the harness and the
// command-line host through Host::current().
class Host : public Services, public ios::Platform, public android::Platform {
public:
    explicit Host(Os os);
    ~Host() override;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& current();
    static Host* currentOrNull();
    Os os() const override { return os_; }
    Login& login() override { return login_; }
    Settings& settings() override { return settings_; }
    Clock& clock() override { return clock_; }
    MainLoop& loop() override { return loop_; }
    EventLog& events() override { return events_; }
    Cache& cache() override { return cache_; }
    Location& location() { return location_; }
    Server& server() { return *server_; }
    // The scripted server, when that is the one in use.
    ScriptedServer* scriptedServer() { return scripted_; }
    void setServer(std::shared_ptr<Server> server);

    // The package.
    void loadPackage(const std::string& path);
    const Package* package() const { return package_.get(); }
    bool hasPlugin(int id) const;
    ui::ImagePtr pluginImage(int pluginId, const std::string& name) const override;
    std::string iosEntryClass(int id) const;
    // The title of a plugin of the host menu, as its descriptor gives it; empty for others.
    std::string menuTitle(int id) const;

    // Opening screens: from the menu (or a scenario), or by another screen.
    bool open(int pluginId, const Json& column, const std::string& title);
    void openFromIos(const Json& column, const std::string& title) override;
    void startFunctionActivity(android::Activity* from, int function, int pluginId, long long category,
                               long long itemId) override;

    // Closing.
    void popTopIos() override;
    void closeIos(ios::VMViewController* screen) override;
    void finishActivity(android::Activity* activity) override;
    // The back control of the top screen (Android: the back key, which closes a dialog first).
    bool back();

    // iOS modal screens.
    void presentModal(ios::VMViewController* presenter, const std::shared_ptr<ios::VMViewController>& screen) override;
    void dismissModal(ios::VMViewController* caller) override;

    // Member pickers.
    void startAndroidMemberPicker(android::Activity* caller, int function, int mode,
                                  const std::string& ticked = "") override;
    const std::optional<AndroidPicker>& androidPicker() const { return androidPicker_; }
    ios::MemberPicker* iosPicker() const;
    // members: an array of records {"userid", "nickname"} confirms the pick (an empty one with
    // nobody ticked: iOS an empty list, Android result code 1 with empty lists); anything else
    // (null) leaves the picker with nobody ticked (iOS nil, Android result code 0). False when
    // no picker is open.
    bool answerMemberPicker(const Json& members);

    // Overlays: alerts, sheets and dialogs over the top screen.
    void showOverlay(OverlayKind kind, const std::shared_ptr<ui::Widget>& root) override;
    void removeOverlay(const ui::Widget* root) override;
    const std::vector<Overlay>& overlays() const { return overlays_; }

    // Requests and loads.
    std::string itemUrl(const std::string& action, const std::string& query) const override;
    RequestRecord requestFromUrl(const std::string& url) const override;
    void sendItemRequest(const RequestRecord& request, std::function<void(const ItemReply&)> done,
                         std::weak_ptr<void> owner) override;
    void sendAndroidTask(const RequestRecord& request, std::function<void(const ItemReply&)> done) override;
    LoadedList loadList(const ListQuery& query) override;
    std::optional<Json> loadDetail(const DetailQuery& query, bool useCache) override;

    // Location.
    void requestAndroidLocation(android::ColumnView* view, std::weak_ptr<void> owner) override;
    // A fix (address nullopt: a fix without a street address).
    void deliverLocation(const std::optional<std::string>& address, double latitude, double longitude);
    void deliverNoFix();
    Json currentLocation() const override { return location_.iosCurrent; }
    void requestLocationFix() override { ++location_.iosRequests; }
    double lastLatitude() const override { return location_.latitude; }
    double lastLongitude() const override { return location_.longitude; }

    // Android commands to a screen's command filter; false when the screen is gone.
    bool deliverCommand(android::Activity* target, int command, const android::CommandParam& p1,
                        const android::Intent* p2) override;
    bool deliverCommandToTop(int command, const android::CommandParam& p1, const android::Intent* p2);

    void toast(const std::string& text, bool longDuration) override;
    const std::vector<std::string>& toasts() const { return toasts_; }

    // The picture chooser (service traces): the user takes or chooses a picture, stored as a
    // local file; iOS screens get it through imageSelected, Android screens as command 630.
    void requestPicture(ios::FunctionDetailEmptyController* caller) override;
    void requestPicture(android::Activity* caller) override;
    // The user's picture (nullopt: the user gives none, and nothing is delivered); false when
    // no screen waits for one.
    bool answerPicture(const std::optional<std::string>& filePath);

    // While doColumnView runs: the activity being built.
    android::Activity* buildingActivity() const override { return building_; }
    bool isBuildingAndroidScreen() const override { return building_ != nullptr; }

    const std::vector<Screen>& screens() const { return screens_; }
    Screen* topScreen();
    ios::VMViewController* topIosController() const override;
    android::Activity* topActivity() const;

    // The widget trees a user sees, bottom to top, and those that take taps now.
    std::vector<ui::Widget*> layers() const;
    std::vector<ui::Widget*> interactiveLayers() const;
    std::string dumpScreen() const;
    std::string describeScreens() const;

    int runUntilIdle() { return loop_.runUntilIdle(); }

private:
    // openerTab: the list tab of the list screen that opens it, where a list does.
    bool openIos(int pluginId, const Json& column, const std::string& title,
                 std::optional<long long> openerTab = std::nullopt);
    bool openAndroid(int pluginId, const Json& column);
    android::Module* module(int pluginId);
    void endScreen(Screen& screen);
    void dropOverlaysOf(const std::weak_ptr<void>& owner);
    // Drops the screen's location request, and any of a screen gone.
    void endLocationRequestOf(const std::weak_ptr<void>& owner);
    std::weak_ptr<void> topToken() const;
    void logOpen(int pluginId, const std::string& title, const Json& column);
    void logPickerClosed();
    // The Android member picker left without an answer (the back key): result code 0.
    void leaveAndroidPicker();

    Os os_;
    Login login_;
    Settings settings_;
    Clock clock_;
    MainLoop loop_;
    EventLog events_;
    Cache cache_;
    Location location_;
    std::shared_ptr<Server> server_;
    ScriptedServer* scripted_ = nullptr;
    std::shared_ptr<Package> package_;
    // The Android module of each plugin opened so far, kept for the session (its screens are not:
    // each belongs to its activity).
    std::map<int, std::unique_ptr<android::Module>> modules_;
    std::vector<Screen> screens_;
    std::vector<Overlay> overlays_;
    std::optional<AndroidPicker> androidPicker_;
    std::optional<PictureRequest> pictureRequest_;
    std::vector<std::string> toasts_;
    android::Activity* building_ = nullptr;
};

}  // namespace vm::sim
