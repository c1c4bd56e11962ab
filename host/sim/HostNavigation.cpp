/*
 * Keeps the stack of open screens and takes each one from opening to closing, along with its
 * modals and overlays. The back of screens_ is the top screen, and overlays_ is ordered the same
 * way. Opening pushes a Screen holding an iOS controller or an Android activity; closing removes
 * the entry, runs endScreen, logs the close and wakes the screen beneath. Screen callbacks can
 * re-enter these methods, so entries leave the stack before callbacks run, liveness is checked
 * between steps, and last references are released through loop_.
 */
#include "host/sim/Host.h"

#include <sstream>

#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Module.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/Record.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMViewController.h"
#include "host/ui/PrintedText.h"

namespace vm::sim {

// ---- opening

void Host::logOpen(int pluginId, const std::string& title, const Json& column) {
    events_.add(Event::Kind::Open,
                "open " + std::to_string(pluginId) + " " + ui::quoteText(title) + " " + ui::printedJson(column));
}

bool Host::open(int pluginId, const Json& column, const std::string& title) {
    // A column that is not an object is replaced by an empty one. On iOS the two function keys are
    // filled in only when absent, so values given by the caller win.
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
    std::optional<long long> openerTab;
    // Read before openIos, since afterwards the top controller is the new screen and no longer the
    // list that opened it.
    if (auto* list = dynamic_cast<ios::FunctionListController*>(topIosController())) openerTab = list->categoryId();
    if (!openIos(static_cast<int>(id), column, title, openerTab)) {
        // The opening as the screen asked for it, then that the package lacks the plugin.
        logOpen(static_cast<int>(id), title, column);
        events_.add(Event::Kind::Info, "info no plugin " + std::to_string(id));
    }
}

bool Host::openIos(int pluginId, const Json& column, const std::string& title, std::optional<long long> openerTab) {
    if (!hasPlugin(pluginId)) return false;
    std::shared_ptr<ios::VMViewController> vc(package_->plugin(pluginId)->descriptor->createIosEntry());
    // Both early returns come before anything is pushed or logged, which lets openFromIos write
    // the open line itself on failure.
    if (!vc) return false;
    // The id is set before init and the params after it, so init cannot rely on the column;
    // viewDidLoad runs later and sees everything set here.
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
    if (auto* detail = dynamic_cast<ios::FunctionDetailEmptyController*>(vc.get()); detail && openerTab)
        detail->setOpenerListTab(*openerTab);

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
    // Pushed before viewDidLoad, so that code run while loading finds this screen on the stack and
    // can close it. The local vc keeps the controller valid in that case, and the isAlive check
    // below skips the remaining steps. The result is still true, because the opening took place
    // and was logged.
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

// The plugin's module, kept for the session, builds the opening on a new screen object and hands
// it to the activity: the screen, its widgets and its record go with the activity once it has
// finished (finishActivity); only the module's own values carry over to the next opening.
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
    // Saved and restored around the build so that nesting unwinds: if the build of 3 opens 5,
    // building_ goes from 3 to 5 and back to 3.
    building_ = act.get();
    android::ColumnViewPtr view = m->doColumnView(act.get(), json);
    building_ = outer;
    // The open line is already in the log at this point, but no screen was pushed, so the activity
    // goes when the local references do.
    if (!view) {
        events_.add(Event::Kind::Info, "info plugin " + std::to_string(pluginId) + " built no screen");
        return false;
    }
    act->setColumnView(view);
    screens_.push_back(s);
    long long category = android::jsonInteger(column.value("category", Json(0)));
    if (auto* list = dynamic_cast<android::FunctionListView*>(view.get())) {
        // The category is applied ahead of the reload; a column without one gives 0.
        list->applyOpeningCategory(category);
        list->reloadData(true);
    } else if (auto* empty = dynamic_cast<android::FunctionEmptyView*>(view.get())) {
        if (json.has("contentId")) {
            std::optional<long long> tab;
            // An absent category stays distinct from category 0: contentId 7 alone gives
            // loadOpening(7, nullopt), while contentId 7 with category 0 gives loadOpening(7, 0).
            if (column.contains("category")) tab = category;
            empty->loadOpening(json.getLong("contentId"), tab);
        }
    }
    return true;
}

void Host::startFunctionActivity(android::Activity*, int, int pluginId, long long category, long long itemId) {
    Json column{{"function", 0}, {"functionExt", pluginId}, {"category", category}, {"contentId", itemId}};
    if (!openAndroid(pluginId, column)) {
        // openAndroid writes the open line itself once it has the module, so it is added here only
        // when the plugin is not in the package.
        if (!hasPlugin(pluginId)) logOpen(pluginId, "", column);
        events_.add(Event::Kind::Info, "info no plugin " + std::to_string(pluginId));
    }
}

// ---- closing

// A member picker open over the screen goes with it, and is told closed as when it is left.
void Host::endScreen(Screen& s) {
    // Modals end in reverse order of presentation, so one presented from another modal ends before
    // its presenter.
    for (auto it = s.modals.rbegin(); it != s.modals.rend(); ++it) {
        (*it)->endLife();
        if (dynamic_cast<ios::MemberPicker*>(it->get())) logPickerClosed();
    }
    s.modals.clear();
    if (s.controller) {
        dropOverlaysOf(s.controller->token());
        s.controller->endLife();
    }
    if (s.activity) {
        dropOverlaysOf(s.activity->token());
        endLocationRequestOf(s.activity->token());
        if (androidPicker_ && androidPicker_->caller == s.activity.get()) {
            androidPicker_.reset();
            logPickerClosed();
        }
        s.activity->endLife();
    }
}

// Also sweeps out overlays whose owner has already gone, including those shown while no screen was
// open, since their token is empty. If the given owner has itself expired, key is null and only
// such orphans are removed.
void Host::dropOverlaysOf(const std::weak_ptr<void>& owner) {
    auto key = owner.lock();
    for (auto it = overlays_.begin(); it != overlays_.end();) {
        auto o = it->owner.lock();
        if (!o || o == key) {
            // The root may still be referenced elsewhere, so its handlers are cleared to keep it
            // from calling into the ended screen.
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

// Closes a screen anywhere in the stack, not just the top one; only closing the top makes another
// screen appear. A controller that is no longer on the stack, such as one closed twice, is
// ignored.
void Host::closeIos(ios::VMViewController* screen) {
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        if (screens_[i].controller.get() != screen) continue;
        bool wasTop = i + 1 == screens_.size();
        // Taken out of the vector before any callback: viewWillDisappear or endLife may open or
        // close screens, which would invalidate a reference or index into screens_.
        Screen s = std::move(screens_[i]);
        screens_.erase(screens_.begin() + static_cast<std::ptrdiff_t>(i));
        s.controller->viewWillDisappear();
        endScreen(s);
        events_.add(Event::Kind::Close, "close " + std::to_string(s.pluginId));
        if (wasTop && !screens_.empty() && screens_.back().controller) {
            // A shared copy, so that the controller outlives viewWillAppear even if it closes
            // itself there.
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
            // Posted rather than called, so the refresh runs after the finishing caller has
            // returned. The captured pointer is raw, which is why the token of the screen beneath
            // goes with the task.
            loop_.post([this, beneath] { deliverCommand(beneath, android::command::kRefresh, android::CommandParam::number(0), nullptr); },
                       beneath->token());
        }
        // Defer the last reference, and with it the screen object: the caller may be running
        // inside the finished screen.
        loop_.post([keep = std::move(s.activity)] {});
        return;
    }
}

// On Android one press undoes one thing: the topmost dialog, else the member picker, else the top
// screen. Overlays of other kinds are passed over. On iOS nothing happens and the result is false
// while an overlay or a modal is up.
bool Host::back() {
    if (os_ == Os::Android) {
        for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
            if (it->kind == OverlayKind::Dialog) {
                // This copy keeps the dialog alive while dismiss runs, since dismissing may drop
                // the overlay's own reference.
                auto root = it->root;
                if (auto* d = dynamic_cast<android::AlertDialog*>(root.get())) d->dismiss();
                else removeOverlay(root.get());
                return true;
            }
        }
        if (androidPicker_) {
            leaveAndroidPicker();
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
        // The presenter may be a screen or a modal already on it. Either way the new modal joins
        // the same Screen's flat list, in order of presentation. An unknown presenter falls back
        // to the top screen.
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
    if (auto* picker = dynamic_cast<ios::MemberPicker*>(screen.get())) logOpen(ios::kMemberPickerFunction, "", picker->column());
    // A controller presented a second time is not loaded again, but it still gets both appear
    // calls.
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
                if (dynamic_cast<ios::MemberPicker*>(m.get())) logPickerClosed();
                // The caller may be the modal being closed, so its last reference is left to the
                // loop.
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

// ---- overlays

void Host::showOverlay(OverlayKind kind, const std::shared_ptr<ui::Widget>& root) {
    // The overlay belongs to whichever screen is on top now, and endScreen removes it with that
    // screen.
    overlays_.push_back(Overlay{kind, root, topToken()});
}

void Host::removeOverlay(const ui::Widget* root) {
    for (auto it = overlays_.begin(); it != overlays_.end(); ++it) {
        if (it->root.get() == root) {
            // Focus is cleared while the tree still exists, so it cannot be left on a widget of a
            // removed overlay. The posted copy then keeps the tree alive for a handler that
            // removes its own overlay.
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

// ---- screens and layers

Screen* Host::topScreen() { return screens_.empty() ? nullptr : &screens_.back(); }

ios::VMViewController* Host::topIosController() const {
    return screens_.empty() ? nullptr : screens_.back().controller.get();
}

android::Activity* Host::topActivity() const { return screens_.empty() ? nullptr : screens_.back().activity.get(); }

// Ordered from bottom to top: the top screen, its modals, the focused input's accessory view, then
// the overlays. Screens lower in the stack contribute nothing.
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

// The subset of layers that can take input. The last overlay blocks everything else, including the
// accessory view; without overlays, the last modal hides its screen. An open Android picker leaves
// its activity out, because the picker has no widgets of its own and is answered through
// answerMemberPicker.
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
    // The Android picker is only a record, so layers cannot show it and it is written out by hand.
    if (androidPicker_) {
        out << "  member picker (mode " << androidPicker_->mode << ")\n";
        if (!androidPicker_->ticked.empty()) out << "    ticked: " << ui::escapeControls(androidPicker_->ticked) << "\n";
    }
    return out.str();
}

// Lists the whole stack from bottom to top, unlike dumpScreen, which prints the widgets of the top
// screen only.
std::string Host::describeScreens() const {
    std::ostringstream out;
    for (auto& s : screens_) {
        out << "screen " << s.pluginId << " " << ui::quoteText(s.title);
        if (s.controller) out << " " << iosEntryClass(s.pluginId);
        out << "\n";
        for (auto& m : s.modals) out << "  modal " << (dynamic_cast<ios::MemberPicker*>(m.get()) ? "member picker" : ui::escapeControls(m->title())) << "\n";
    }
    if (androidPicker_) out << "  member picker (mode " << androidPicker_->mode << ")\n";
    return out.str();
}

}  // namespace vm::sim
