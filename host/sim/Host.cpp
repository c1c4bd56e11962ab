#include "host/sim/Host.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Module.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/Record.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMViewController.h"

namespace vm::sim {

namespace {
Host* g_current = nullptr;
}  // namespace

Host::Host(Os os) : os_(os) {
    if (g_current) {
        std::fprintf(stderr, "fatal: a second host was created while one is running\n");
        std::abort();
    }
    g_current = this;
    auto scripted = std::make_shared<ScriptedServer>();
    scripted_ = scripted.get();
    server_ = scripted;
    ui::setFocusedWidget(nullptr);
    ios::NotificationCenter::defaultCenter().clear();
}

Host::~Host() {
    while (!screens_.empty()) {
        Screen s = std::move(screens_.back());
        screens_.pop_back();
        endScreen(s);
    }
    for (auto& o : overlays_) o.root->clearHandlersInTree();
    overlays_.clear();
    loop_.clear();
    location_.androidPending.clear();
    androidPicker_.reset();
    pictureRequest_.reset();
    ios::NotificationCenter::defaultCenter().clear();
    ui::setFocusedWidget(nullptr);
    finished_.clear();
    modules_.clear();
    g_current = nullptr;
}

Host& Host::current() {
    if (!g_current) {
        std::fprintf(stderr, "fatal: no host is running\n");
        std::abort();
    }
    return *g_current;
}

Host* Host::currentOrNull() { return g_current; }

ui::ImagePtr Host::hostImage(const std::string& name) {
    static std::map<std::string, ui::ImagePtr> images;
    auto& slot = images[name];
    if (!slot) {
        auto img = std::make_shared<ui::Image>();
        img->name = name;
        img->width = 30;
        img->height = 30;
        slot = img;
    }
    return slot;
}

void Host::setServer(std::shared_ptr<Server> server) {
    server_ = std::move(server);
    scripted_ = dynamic_cast<ScriptedServer*>(server_.get());
}

// ---- package

void Host::loadPackage(const std::string& path) { package_ = Package::load(path); }

bool Host::hasPlugin(int id) const { return package_ && package_->plugin(id) && package_->plugin(id)->descriptor; }

ui::ImagePtr Host::pluginImage(int pluginId, const std::string& name) const {
    return package_ ? package_->image(pluginId, name) : nullptr;
}

std::string Host::iosEntryClass(int id) const {
    if (!hasPlugin(id)) return {};
    const char* name = package_->plugin(id)->descriptor->iosEntryClass;
    return name ? name : "";
}

std::string Host::menuTitle(int id) {
    switch (id) {
        case 10002: return "日程安排";
        case 10004: return "考勤";
        case 10007: return "通用审批";
        case 10024: return "请假";
        case 10028: return "会议纪要";
        case 10031: return "出差";
        case 10034: return "项目管理";
        case 10037: return "项目申请";
        case 10051: return "服务跟踪";
        default: return "";
    }
}

android::Module* Host::module(int pluginId) {
    auto it = modules_.find(pluginId);
    if (it != modules_.end()) return it->second.get();
    if (!hasPlugin(pluginId)) return nullptr;
    android::Module* m = package_->plugin(pluginId)->descriptor->createAndroidModule();
    modules_[pluginId].reset(m);
    return m;
}

// ---- opening

void Host::logOpen(int pluginId, const std::string& title, const Json& column) {
    events_.add(Event::Kind::Open, "open " + std::to_string(pluginId) + " " + ui::quoteText(title) + " " + column.dump());
}

bool Host::open(int pluginId, const Json& column, const std::string& title) {
    Json c = column.is_object() ? column : Json::object();
    if (os_ == Os::Ios) {
        if (!c.contains("functionExt")) c["functionExt"] = pluginId;
        if (!c.contains("function")) c["function"] = 0;
        return openIos(pluginId, c, title);
    }
    return openAndroid(pluginId, c);
}

void Host::openFromIos(const Json& column, const std::string& title) {
    long long id = ios::integerForKey(column, "functionExt");
    if (!openIos(static_cast<int>(id), column, title)) {
        events_.add(Event::Kind::Info, "info no plugin " + std::to_string(id));
    }
}

bool Host::openIos(int pluginId, const Json& column, const std::string& title) {
    if (!hasPlugin(pluginId)) return false;
    std::shared_ptr<ios::VMViewController> vc(package_->plugin(pluginId)->descriptor->createIosEntry());
    if (!vc) return false;
    vc->setPluginId(pluginId);
    vc->init();
    vc->setParams(column);
    auto has = [&](const char* key) { return column.is_object() && column.contains(key); };
    if (has("currentTime")) vc->setBeginTime(ios::integerValue(column["currentTime"]));
    if (has("pcatid")) {
        vc->setPcatid(column["pcatid"]);
        vc->setTransmitId(column["pcatid"]);
    }
    if (has("isEnd")) vc->setIsEnd(column["isEnd"]);
    if (has("budgetName")) vc->setBudgetName(column["budgetName"]);
    if (has("budgetPrice")) vc->setBudgetPrice(column["budgetPrice"]);
    if (has("budgetEvent")) vc->setBudgetEvent(column["budgetEvent"]);

    ios::VMViewController* beneath = topIosController();
    if (beneath) beneath->viewWillDisappear();
    vc->setTitle(title);
    if (!screens_.empty()) {
        // The back control of a pushed screen; the screen may put its own in its place.
        auto backButton = vc->addLeftBarButton(-1);
        backButton->setTitle("返回");
        backButton->addTarget([this] { popTopIos(); });
    }
    Screen s;
    s.pluginId = pluginId;
    s.title = title;
    s.column = column;
    s.controller = vc;
    screens_.push_back(s);
    logOpen(pluginId, title, column);
    vc->viewDidLoad();
    vc->markLoaded();
    if (!vc->isAlive()) return true;
    if (auto* list = dynamic_cast<ios::FunctionListController*>(vc.get())) list->reloadData(true);
    vc->viewWillAppear();
    if (vc->isAlive()) vc->viewDidAppear();
    return true;
}

bool Host::openAndroid(int pluginId, const Json& column) {
    android::Module* m = module(pluginId);
    if (!m) return false;
    auto act = std::make_shared<android::Activity>(pluginId);
    Screen s;
    s.pluginId = pluginId;
    s.column = column;
    s.activity = act;
    logOpen(pluginId, "", column);
    android::JSONObject json(column);
    android::Activity* outer = building_;  // a screen may open another while it is built
    building_ = act.get();
    android::ColumnViewPtr view = m->doColumnView(act.get(), json);
    building_ = outer;
    if (!view) {
        events_.add(Event::Kind::Info, "info plugin " + std::to_string(pluginId) + " built no screen");
        return false;
    }
    act->setColumnView(view);
    screens_.push_back(s);
    long long category = android::jsonInteger(column.value("category", Json(0)));
    if (auto* list = dynamic_cast<android::FunctionListView*>(view.get())) {
        list->applyOpeningCategory(category);
        list->reloadData(true);
    } else if (auto* empty = dynamic_cast<android::FunctionEmptyView*>(view.get())) {
        if (json.has("contentId")) {
            std::optional<long long> tab;
            if (column.contains("category")) tab = category;
            empty->loadOpening(json.getLong("contentId"), tab);
        }
    }
    return true;
}

void Host::startFunctionActivity(android::Activity*, int, int pluginId, long long category, long long itemId) {
    Json column{{"function", 0}, {"functionExt", pluginId}, {"category", category}, {"contentId", itemId}};
    if (!openAndroid(pluginId, column)) events_.add(Event::Kind::Info, "info no plugin " + std::to_string(pluginId));
}

// ---- closing

void Host::endScreen(Screen& s) {
    for (auto it = s.modals.rbegin(); it != s.modals.rend(); ++it) (*it)->endLife();
    s.modals.clear();
    if (s.controller) {
        dropOverlaysOf(s.controller->token());
        s.controller->endLife();
    }
    if (s.activity) {
        dropOverlaysOf(s.activity->token());
        if (androidPicker_ && androidPicker_->caller == s.activity.get()) androidPicker_.reset();
        s.activity->endLife();
    }
}

void Host::dropOverlaysOf(const std::weak_ptr<void>& owner) {
    auto key = owner.lock();
    for (auto it = overlays_.begin(); it != overlays_.end();) {
        auto o = it->owner.lock();
        if (!o || o == key) {
            it->root->clearHandlersInTree();
            it = overlays_.erase(it);
        } else {
            ++it;
        }
    }
}

void Host::popTopIos() {
    if (screens_.empty() || !screens_.back().controller) return;
    closeIos(screens_.back().controller.get());
}

void Host::closeIos(ios::VMViewController* screen) {
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        if (screens_[i].controller.get() != screen) continue;
        bool wasTop = i + 1 == screens_.size();
        Screen s = std::move(screens_[i]);
        screens_.erase(screens_.begin() + static_cast<std::ptrdiff_t>(i));
        s.controller->viewWillDisappear();
        endScreen(s);
        events_.add(Event::Kind::Close, "close " + std::to_string(s.pluginId));
        if (wasTop && !screens_.empty() && screens_.back().controller) {
            auto top = screens_.back().controller;
            top->viewWillAppear();
            if (top->isAlive()) top->viewDidAppear();
        }
        // Defer the last reference: the caller may be running inside the closed screen.
        loop_.post([keep = s.controller] {});
        return;
    }
}

void Host::finishActivity(android::Activity* activity) {
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        if (screens_[i].activity.get() != activity) continue;
        bool wasTop = i + 1 == screens_.size();
        Screen s = std::move(screens_[i]);
        screens_.erase(screens_.begin() + static_cast<std::ptrdiff_t>(i));
        endScreen(s);
        events_.add(Event::Kind::Close, "close " + std::to_string(s.pluginId));
        if (wasTop && !screens_.empty() && screens_.back().activity) {
            // The screen beneath may show stale data: it gets the refresh command.
            android::Activity* beneath = screens_.back().activity.get();
            loop_.post([this, beneath] { deliverCommand(beneath, 110, android::CommandParam::number(0), nullptr); },
                       beneath->token());
        }
        // A module object serves every opening of its plugin, and its module-level values may
        // still name this activity: like the platform's, a finished activity stays a valid
        // object (finishing, its callbacks ended) for as long as the host runs.
        finished_.push_back(std::move(s.activity));
        return;
    }
}

bool Host::back() {
    if (os_ == Os::Android) {
        for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
            if (it->kind == OverlayKind::Dialog) {
                auto root = it->root;
                if (auto* d = dynamic_cast<android::AlertDialog*>(root.get())) d->dismiss();
                else removeOverlay(root.get());
                return true;
            }
        }
        if (androidPicker_) {
            android::Intent none;
            auto caller = androidPicker_->caller;
            bool alive = !androidPicker_->owner.expired();
            androidPicker_.reset();
            events_.add(Event::Kind::Close, "close 105");
            if (alive) deliverCommand(caller, 690, android::CommandParam::number(0), &none);
            return true;
        }
        if (screens_.empty()) return false;
        screens_.back().activity->finish();
        return true;
    }
    if (!overlays_.empty() || screens_.empty() || !screens_.back().modals.empty()) return false;
    popTopIos();
    return true;
}

// ---- modal screens

void Host::presentModal(ios::VMViewController* presenter, const std::shared_ptr<ios::VMViewController>& screen) {
    if (!screen) return;
    Screen* owner = nullptr;
    for (auto& s : screens_) {
        if (s.controller.get() == presenter) owner = &s;
        for (auto& m : s.modals)
            if (m.get() == presenter) owner = &s;
    }
    if (!owner) owner = topScreen();
    if (!owner) return;
    // The presenter made the screen and called its init; the host does so only when it did not.
    if (!screen->isInitialized()) screen->init();
    screen->setPresenter(presenter);
    owner->modals.push_back(screen);
    if (auto* picker = dynamic_cast<ios::MemberPicker*>(screen.get())) logOpen(105, "", picker->column());
    if (!screen->isLoaded()) {
        screen->viewDidLoad();
        screen->markLoaded();
    }
    screen->viewWillAppear();
    screen->viewDidAppear();
}

void Host::dismissModal(ios::VMViewController* caller) {
    for (auto& s : screens_) {
        if (s.modals.empty()) continue;
        // The caller's own modal, or the caller itself when it is the one presented.
        for (std::size_t i = s.modals.size(); i-- > 0;) {
            auto m = s.modals[i];
            if (m->presenter() == caller || m.get() == caller) {
                s.modals.erase(s.modals.begin() + static_cast<std::ptrdiff_t>(i));
                m->endLife();
                if (dynamic_cast<ios::MemberPicker*>(m.get())) events_.add(Event::Kind::Close, "close 105");
                loop_.post([m] {});
                ios::VMViewController* presenter = m->presenter();
                if (presenter && presenter->isAlive()) {
                    presenter->viewWillAppear();
                    if (presenter->isAlive()) presenter->viewDidAppear();
                }
                return;
            }
        }
    }
}

// ---- member pickers

void Host::startAndroidMemberPicker(android::Activity* caller, int function, int mode, const std::string& ticked) {
    if (function != 105 || !caller) return;
    androidPicker_ = AndroidPicker{caller, caller->token(), mode, ticked};
    logOpen(105, "", Json{{"function", 105}, {"mode", mode}});
}

ios::MemberPicker* Host::iosPicker() const {
    if (screens_.empty()) return nullptr;
    auto& modals = screens_.back().modals;
    for (auto it = modals.rbegin(); it != modals.rend(); ++it)
        if (auto* p = dynamic_cast<ios::MemberPicker*>(it->get())) return p;
    return nullptr;
}

bool Host::answerMemberPicker(const Json& members) {
    if (os_ == Os::Ios) {
        ios::MemberPicker* picker = iosPicker();
        if (!picker) return false;
        picker->answer(members);
        return true;
    }
    if (!androidPicker_) return false;
    AndroidPicker p = *androidPicker_;
    androidPicker_.reset();
    events_.add(Event::Kind::Close, "close 105");
    if (p.owner.expired()) return true;
    android::Intent result;
    bool none = !members.is_array() || members.empty();
    if (!none) {
        std::string names, ids;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (p.mode == 2 && i > 0) break;
            if (!names.empty()) names += ",";
            names += ios::stringForKey(members[i], "nickname");
            ids += ios::stringForKey(members[i], "userid") + "_";
        }
        result.putExtra("usernamelist", names);
        result.putExtra("userlist", ids);
    }
    deliverCommand(p.caller, 690, android::CommandParam::number(none ? 0 : 1), &result);
    return true;
}

// ---- overlays

void Host::showOverlay(OverlayKind kind, const std::shared_ptr<ui::Widget>& root) {
    overlays_.push_back(Overlay{kind, root, topToken()});
}

void Host::removeOverlay(const ui::Widget* root) {
    for (auto it = overlays_.begin(); it != overlays_.end(); ++it) {
        if (it->root.get() == root) {
            ui::clearFocusWithin(root);
            auto keep = it->root;
            overlays_.erase(it);
            loop_.post([keep] {});
            return;
        }
    }
}

std::weak_ptr<void> Host::topToken() const {
    if (screens_.empty()) return {};
    const Screen& s = screens_.back();
    if (s.controller) return s.controller->token();
    if (s.activity) return s.activity->token();
    return {};
}

// ---- requests and loads

std::string Host::itemUrl(const std::string& action, const std::string& query) const {
    return settings_.serverAddress + "/plugin.do?action=" + action + (query.empty() ? "" : "&" + query);
}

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
    loop_.post([this, done = std::move(done), reply] {
        // No failure stays silent, whether or not the screen is still open. The reply is read
        // as the iOS screens read it.
        Envelope envelope = readEnvelope(reply.response);
        if (!reply.finished || !envelope.valid) toast("网络错误，请检查连接后重试", false);
        else if (envelope.refused) toast(envelope.message, false);
        done(reply);
    });
}

LoadedList Host::loadList(const ListQuery& query) {
    events_.add(Event::Kind::LoadList,
                "load list " + query.function + " " + std::to_string(query.category) + " " + query.moreParams);
    ListReply reply = server_->loadList(query);
    LoadedList loaded;
    loaded.ok = reply.ok;
    loaded.rows = shareRows(std::move(reply.rows));
    loaded.category = std::move(reply.category);
    if (loaded.ok) {
        cache_.putRows(query.function, query.category, loaded.rows, query.page > 1);
        if (!loaded.category.is_null()) cache_.putCounts(query.function, query.category, loaded.category);
    }
    return loaded;
}

std::optional<Json> Host::loadDetail(const DetailQuery& query, bool useCache) {
    if (useCache) {
        if (auto cached = cache_.record(query.function, query.itemId)) return cached;
    }
    events_.add(Event::Kind::LoadDetail, "load detail " + query.function + " " + std::to_string(query.itemId));
    auto record = server_->loadDetail(query);
    if (!record || !record->is_object()) return std::nullopt;
    cache_.putRecord(query.function, query.itemId, *record);
    return record;
}

// ---- location

void Host::requestAndroidLocation(android::ColumnView* view, std::weak_ptr<void> owner) {
    location_.androidPending.push_back(Location::AndroidRequest{view, std::move(owner)});
}

void Host::deliverLocation(const std::optional<std::string>& address, double latitude, double longitude) {
    if (os_ == Os::Ios) {
        Json record{{"latitude", latitude}, {"longitude", longitude}};
        if (address) record["subaddress"] = *address;
        location_.iosCurrent = record;
        ios::NotificationCenter::defaultCenter().postNotificationName("user_location_changed");
        return;
    }
    location_.latitude = latitude;
    location_.longitude = longitude;
    auto pending = std::move(location_.androidPending);
    location_.androidPending.clear();
    for (auto& req : pending) {
        if (req.owner.expired() || !req.view) continue;
        android::Activity* act = req.view->getContext();
        if (!act) continue;
        deliverCommand(act, 740, address ? android::CommandParam(*address) : android::CommandParam(), nullptr);
    }
}

void Host::deliverNoFix() {
    if (os_ == Os::Ios) {
        location_.iosCurrent = nullptr;
        ios::NotificationCenter::defaultCenter().postNotificationName("user_location_changed");
        return;
    }
    location_.androidPending.clear();
}

// ---- commands

bool Host::deliverCommand(android::Activity* target, int command, const android::CommandParam& p1,
                          const android::Intent* p2) {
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

void Host::requestPicture(ios::FunctionDetailEmptyController* caller) {
    if (!caller) return;
    pictureRequest_ = PictureRequest{caller, nullptr, caller->token()};
    events_.add(Event::Kind::Info, "info picture chooser for " + std::to_string(caller->pluginId()));
}

void Host::requestPicture(android::Activity* caller) {
    if (!caller) return;
    pictureRequest_ = PictureRequest{nullptr, caller, caller->token()};
    events_.add(Event::Kind::Info, "info picture chooser for " + std::to_string(caller->pluginId()));
}

bool Host::answerPicture(const std::optional<std::string>& filePath) {
    if (!pictureRequest_) return false;
    PictureRequest r = *pictureRequest_;
    pictureRequest_.reset();
    if (r.owner.expired() || !filePath) return true;
    if (r.screen) r.screen->imageSelected(*filePath);
    else deliverCommand(r.activity, 630, android::CommandParam(*filePath), nullptr);
    return true;
}

// ---- screens and layers

Screen* Host::topScreen() { return screens_.empty() ? nullptr : &screens_.back(); }

ios::VMViewController* Host::topIosController() const {
    return screens_.empty() ? nullptr : screens_.back().controller.get();
}

android::Activity* Host::topActivity() const { return screens_.empty() ? nullptr : screens_.back().activity.get(); }

std::vector<ui::Widget*> Host::layers() const {
    std::vector<ui::Widget*> out;
    if (!screens_.empty()) {
        const Screen& s = screens_.back();
        if (s.controller) {
            out.push_back(s.controller->navigationBarPtr().get());
            out.push_back(s.controller->view().get());
            for (auto& m : s.modals) {
                out.push_back(m->navigationBarPtr().get());
                out.push_back(m->view().get());
            }
        } else if (s.activity) {
            out.push_back(s.activity.get());
        }
    }
    if (auto* input = dynamic_cast<ios::TextInput*>(ui::focusedWidget())) {
        if (auto acc = input->inputAccessoryView()) out.push_back(acc.get());
    }
    for (auto& o : overlays_) out.push_back(o.root.get());
    return out;
}

std::vector<ui::Widget*> Host::interactiveLayers() const {
    std::vector<ui::Widget*> out;
    if (!overlays_.empty()) {
        out.push_back(overlays_.back().root.get());
        return out;
    }
    if (!screens_.empty()) {
        const Screen& s = screens_.back();
        if (s.controller) {
            if (!s.modals.empty()) {
                out.push_back(s.modals.back()->navigationBarPtr().get());
                out.push_back(s.modals.back()->view().get());
            } else {
                out.push_back(s.controller->navigationBarPtr().get());
                out.push_back(s.controller->view().get());
            }
        } else if (s.activity && !androidPicker_) {
            out.push_back(s.activity.get());
        }
    }
    if (auto* input = dynamic_cast<ios::TextInput*>(ui::focusedWidget())) {
        if (auto acc = input->inputAccessoryView()) out.push_back(acc.get());
    }
    return out;
}

std::string Host::dumpScreen() const {
    std::ostringstream out;
    if (screens_.empty()) return "(no screen)\n";
    const Screen& s = screens_.back();
    out << "screen " << s.pluginId;
    if (s.controller) {
        out << " " << iosEntryClass(s.pluginId);
        if (s.controller->isProgressShown()) out << " busy";
    }
    out << "\n";
    for (ui::Widget* layer : layers()) out << ui::dumpTree(*layer, 1);
    if (androidPicker_) {
        out << "  member picker (mode " << androidPicker_->mode << ")\n";
        if (!androidPicker_->ticked.empty()) out << "    ticked: " << androidPicker_->ticked << "\n";
    }
    return out.str();
}

std::string Host::describeScreens() const {
    std::ostringstream out;
    for (auto& s : screens_) {
        out << "screen " << s.pluginId << " " << ui::quoteText(s.title);
        if (s.controller) out << " " << iosEntryClass(s.pluginId);
        out << "\n";
        for (auto& m : s.modals) out << "  modal " << (dynamic_cast<ios::MemberPicker*>(m.get()) ? "member picker" : m->title()) << "\n";
    }
    if (androidPicker_) out << "  member picker (mode " << androidPicker_->mode << ")\n";
    return out.str();
}

}  // namespace vm::sim
