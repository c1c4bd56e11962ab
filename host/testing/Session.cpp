/*
 * Drives a simulated host the way a user would. Setup calls fill the login, clock, settings and
 * scripted server and return the session for chaining; steps look up a widget, row or the newest
 * overlay and act on it; reading calls report what is shown or was sent. A step the screen does
 * not offer throws HarnessError, which the explorer catches to try something else. Steps end in
 * idle(), so work they started has run before the next lookup. The state lives in the host, and
 * replies must be queued before the step whose request they answer.
 */
#include "host/testing/Session.h"

#include <cstdlib>
#include <ctime>

#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/ios/AlertView.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/Label.h"
#include "host/ios/PickerView.h"
#include "host/ios/TextInput.h"
#include "host/ios/Toolbar.h"
#include "host/ios/VMActionSheet.h"

#ifndef VM_DEFAULT_PACKAGE
// Used only when the build defines no path of its own.
#define VM_DEFAULT_PACKAGE "pluginpackage.zip"
#endif

namespace vm::harness {

// Replaces TZ for the whole process, so other sessions in it change zone too; tzset() makes the C
// library read the new value.
void setTimeZone(const std::string& tz) {
    ::setenv("TZ", tz.c_str(), 1);
    ::tzset();
}

// A VM_PACKAGE that is set but empty counts as unset and falls through to the built-in path.
std::string defaultPackagePath() {
    if (const char* p = std::getenv("VM_PACKAGE"); p && *p) return p;
    return VM_DEFAULT_PACKAGE;
}

// The zone is set first because now() turns local text into seconds. POSIX offsets count westward,
// so CST-8 is eight hours ahead of UTC and 09:00 there is 01:00 UTC.
Session standardSession(sim::Os os, const std::string& packagePath) {
    setTimeZone("CST-8");
    Session s(os, packagePath);
    s.now("2015-03-05 09:00").user("1001", "张三");
    return s;
}

// An empty path skips loading and leaves the host as constructed.
Session::Session(sim::Os os, const std::string& packagePath) : host_(std::make_unique<sim::Host>(os)) {
    if (!packagePath.empty()) host_->loadPackage(packagePath);
}

Session::~Session() = default;

// The calls that script data and replies go through here, so on a host with another server they
// throw instead of quietly setting nothing.
sim::ScriptedServer& Session::server() {
    if (!host_->scriptedServer()) throw HarnessError("the host does not use the scripted server");
    return *host_->scriptedServer();
}

Session& Session::user(const std::string& userid, const std::string& nickname) {
    host_->login().userid = userid;
    host_->login().nickname = nickname;
    return *this;
}
Session& Session::ticket(const std::string& t) {
    host_->login().ticket = t;
    return *this;
}
Session& Session::company(const std::string& id) {
    host_->login().companyId = id;
    return *this;
}
namespace {
// A moment a step names ("yyyy-MM-dd HH:mm" or "yyyy-MM-dd"), one that the local calendar and
// clock have: 2015-02-31 is refused, not carried into March.
sim::LocalTime momentOf(const std::string& text) {
    sim::LocalTime t;
    bool parsed = sim::parseLocalMoment(text, t.year, t.month, t.day, t.hour, t.minute);
    // The round trip exposes moments that do not exist: the 31st of February comes back as a day
    // in March, so month and day differ. Text that did not parse converts 0 merely to have a value
    // here; the parsed flag refuses it below.
    sim::LocalTime back = sim::toLocal(parsed ? sim::fromLocal(t.year, t.month, t.day, t.hour, t.minute, 0) : 0);
    if (!parsed || back.year != t.year || back.month != t.month || back.day != t.day || back.hour != t.hour ||
        back.minute != t.minute)
        throw HarnessError("not a moment: " + text);
    return t;
}
}  // namespace

// The clock lands on second 0 of the named minute; use the overload with seconds for anything
// finer.
Session& Session::now(const std::string& localMoment) {
    sim::LocalTime t = momentOf(localMoment);
    host_->clock().set(sim::fromLocal(t.year, t.month, t.day, t.hour, t.minute, 0));
    return *this;
}
Session& Session::now(long long seconds) {
    host_->clock().set(seconds);
    return *this;
}
Session& Session::iosVersion(double v) {
    host_->settings().systemVersion = v;
    return *this;
}
Session& Session::density(double d) {
    host_->settings().density = d;
    return *this;
}
// The server takes its Json by value, so the caller may change or drop its own afterwards.
Session& Session::rows(const std::string& function, long long category, const Json& rows) {
    server().setRows(function, category, rows);
    return *this;
}
Session& Session::counts(const std::string& function, long long category, const Json& counts) {
    server().setCounts(function, category, counts);
    return *this;
}
Session& Session::record(const std::string& function, long long itemId, const Json& record) {
    server().setRecord(function, itemId, record);
    return *this;
}
Session& Session::reply(const std::string& text) {
    server().queueReply(text);
    return *this;
}
Session& Session::replyFail() {
    server().queueFailure();
    return *this;
}

// ---- steps

void Session::open(int pluginId, const Json& column, const std::optional<std::string>& title) {
    if (!host_->hasPlugin(pluginId)) throw HarnessError("no plugin " + std::to_string(pluginId) + " in the package");
    // An absent title falls back to the plugin's menu title, while an empty one that was passed in
    // is kept. The check above gives a missing plugin its own message, apart from one that is
    // there but does not open.
    if (!host_->open(pluginId, column, title.value_or(host_->menuTitle(pluginId))))
        throw HarnessError("plugin " + std::to_string(pluginId) + " did not open");
    idle();
}

void Session::idle() { host_->runUntilIdle(); }

// Layers are ordered bottom to top, so the search runs backwards and the uppermost match wins.
// Gives null when no layer shows the text.
ui::Widget* Session::findIn(const std::vector<ui::Widget*>& layers, const std::string& text) const {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (ui::Widget* w = ui::findTopmostByText(**it, text)) return w;
    return nullptr;
}

// The kind of match is the outer loop, so an exact text in a lower layer beats one in an upper
// layer that fits only after trimming blanks. The layer is returned with the widget because
// shownAfter() has to walk that same tree.
Session::Located Session::locate(const std::vector<ui::Widget*>& layers, const std::string& text) {
    for (ui::TextMatch match : {ui::TextMatch::Exact, ui::TextMatch::TrimmedBlanks})
        for (auto it = layers.rbegin(); it != layers.rend(); ++it)
            if (ui::Widget* w = ui::findTopmostByText(**it, text, match)) return Located{w, *it};
    return {};
}

// Searches covered layers as well, since it only reads. A text found here may therefore still be
// out of reach for tap().
ui::Widget* Session::find(const std::string& text) const { return findIn(host_->layers(), text); }

ui::Widget& Session::get(const std::string& text) const {
    ui::Widget* w = find(text);
    if (!w) throw HarnessError("no widget shows \"" + text + "\"");
    return *w;
}

// Builds one element of the array that members() takes.
Json member(const std::string& userid, const std::string& nickname) {
    return Json{{"userid", userid}, {"nickname", nickname}};
}

// Joins texts in tree order: "A", a hidden "B" and "C" give "A|C". Hidden and empty texts add no
// separator either.
std::string shownTexts(ui::Widget& root) {
    std::string out;
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (w.showsText() && w.isShown() && !w.shownText().empty()) out += (out.empty() ? "" : "|") + w.shownText();
    });
    return out;
}

bool showsImage(ui::Widget& root, const std::string& fileName) {
    bool found = false;
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (w.isShown() && w.showsImage(fileName)) found = true;
    });
    return found;
}

// Answers null instead of throwing when the top screen is not a list, or when the Android list has
// no holder for the row.
ui::Widget* Session::listRow(int n) const {
    if (auto* list = dynamic_cast<ios::FunctionListController*>(host_->topIosController())) return list->cellForRow(n).get();
    auto* act = host_->topActivity();
    auto* view = act ? dynamic_cast<android::FunctionListView*>(act->columnView().get()) : nullptr;
    auto* holder = view ? view->getListView()->holderForRow(n) : nullptr;
    return holder ? holder->getLayout().get() : nullptr;
}

// A text that is not found gives a null widget, both casts fail and the answer is "none", the same
// as for a widget of another type. An Android text view without a colour gives an empty string
// instead.
std::string Session::textColour(const std::string& text) const {
    ui::Widget* w = find(text);
    if (auto* l = dynamic_cast<ios::Label*>(w)) return l->textColor().hex();
    if (auto* t = dynamic_cast<android::TextView*>(w)) return t->getTextColor() ? t->getTextColor()->hex() : "";
    return "none";
}

// Keeps the first match from the bottom layer up and counts hidden and covered widgets. findTag()
// differs on each point: it wants a shown widget in an interactive layer.
ui::Widget* Session::findTagAnywhere(int tag) const {
    ui::Widget* found = nullptr;
    for (ui::Widget* layer : host_->layers())
        ui::forEachInTree(*layer, [&](ui::Widget& w) {
            if (!found && w.tag == tag) found = &w;
        });
    return found;
}

std::string Session::screenTitle() const {
    if (auto* vc = host_->topIosController()) return vc->title();
    if (auto* act = host_->topActivity()) return act->columnView()->getTitleBar()->title()->getText();
    return {};
}

// Each match overwrites the one before, so within a layer the last shown widget in tree order
// wins, and an upper layer is settled before a lower one is looked at.
ui::Widget* Session::findTag(int tag) const {
    auto layers = host_->interactiveLayers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        ui::Widget* found = nullptr;
        ui::forEachInTree(**it, [&](ui::Widget& w) {
            if (w.tag == tag && w.isShown()) found = &w;
        });
        if (found) return found;
    }
    return nullptr;
}

void Session::tapWidget(ui::Widget* widget) {
    // The widget that takes the tap need not be the one that was found, so the target is resolved
    // first and null means nothing reacts.
    ui::Widget* target = ui::tapTarget(widget);
    if (!target) throw HarnessError("the widget does not react to taps");
    target->tap();
    idle();
}

// `covered` only chooses the message: the caller found the item somewhere in the layers, but not
// in one that can be touched now.
void Session::tapFound(ui::Widget* found, bool covered, const std::string& what) {
    if (!found) {
        if (covered) throw HarnessError(what + " is covered by an alert, a sheet or a dialog");
        throw HarnessError("no widget shows " + what);
    }
    ui::Widget* target = ui::tapTarget(found);
    if (!target) throw HarnessError(what + " does not react to taps");
    target->tap();
    idle();
}

void Session::tap(const std::string& text) {
    ui::Widget* w = locate(host_->interactiveLayers(), text).widget;
    // The second search, over all layers, runs only after the first has failed, to tell a covered
    // text from one that is not there.
    tapFound(w, !w && locate(host_->layers(), text).widget, "\"" + text + "\"");
}

void Session::touch(const std::string& text, int action) {
    ui::Widget* w = locate(host_->interactiveLayers(), text).widget;
    if (!w) throw HarnessError("no widget shows \"" + text + "\"");
    // Climbs from the text's widget to the nearest view with a touch listener, the widget itself
    // included. Only Android views can match, so other widgets are passed over.
    for (; w; w = w->parent())
        if (auto* v = dynamic_cast<android::View*>(w); v && v->hasTouchListener()) {
            v->dispatchTouch(action);
            idle();
            return;
        }
    throw HarnessError("\"" + text + "\" has no touch listener");
}

// Sends just the down half of a touch, so the held state can be examined before lift() sends the
// up half. lift() looks its widget up afresh: if the text changes while held, it needs the new
// text.
void Session::press(const std::string& text) { touch(text, android::MotionEvent::ACTION_DOWN); }
void Session::lift(const std::string& text) { touch(text, android::MotionEvent::ACTION_UP); }

void Session::tapImage(const std::string& fileName) {
    // The same two-stage search as in tap(), by picture name: interactive layers first, then all
    // of them for the message.
    auto topmost = [&](const std::vector<ui::Widget*>& layers) -> ui::Widget* {
        for (auto it = layers.rbegin(); it != layers.rend(); ++it)
            if (ui::Widget* w = ui::findTopmostByImage(**it, fileName)) return w;
        return nullptr;
    };
    ui::Widget* w = topmost(host_->interactiveLayers());
    tapFound(w, !w && topmost(host_->layers()), "the picture " + fileName);
}

// Finds the n-th match, counted from 0, that follows the label in tree order within the label's
// own layer. The walk cannot be broken off, so once something is found the remaining widgets are
// skipped one by one.
ui::Widget* Session::shownAfter(const Located& label, const std::function<bool(ui::Widget&)>& match, int n) {
    bool after = false;
    ui::Widget* found = nullptr;
    ui::forEachInTree(*label.layer, [&](ui::Widget& w) {
        if (found) return;
        if (&w == label.widget) {
            after = true;
            return;
        }
        // The countdown stands last so that only real matches use it up. With n = 1 the first
        // match sees 1 and leaves 0, and the second sees 0 and is taken. Widgets inside the label
        // are part of the caption, not its value.
        if (after && !w.isDescendantOf(label.widget) && w.isShown() && match(w) && n-- == 0) found = &w;
    });
    return found;
}

// Reaches a control that has no text of its own through the caption before it; n = 0 is the first
// tappable widget after that caption.
void Session::tapValue(const std::string& caption, int n) {
    Located label = locate(host_->interactiveLayers(), caption);
    if (!label.widget) throw HarnessError("no widget shows \"" + caption + "\"");
    ui::Widget* value = shownAfter(label, [](ui::Widget& w) { return w.reactsToTaps(); }, n);
    if (!value) throw HarnessError("nothing to tap after \"" + caption + "\"");
    tapWidget(value);
}

void Session::tapTag(int tag) {
    ui::Widget* w = findTag(tag);
    if (!w) throw HarnessError("no widget with tag " + std::to_string(tag));
    tapWidget(w);
}

void Session::tapRow(int n) {
    // Rows are selected through the list itself and not through a widget in a layer, so whatever
    // covers the list has to be ruled out by hand, here and in the checks for modal screens and
    // the member picker below.
    if (!host_->interactiveLayers().empty() && !host_->overlays().empty())
        throw HarnessError("the list is covered by an alert, a sheet or a dialog");
    sim::Screen* s = host_->topScreen();
    if (!s) throw HarnessError("no screen is open");
    if (s->controller) {
        if (!s->modals.empty()) throw HarnessError("the list is covered by a modal screen");
        auto* list = dynamic_cast<ios::FunctionListController*>(s->controller.get());
        if (!list) throw HarnessError("the screen is not a list");
        if (n < 0 || n >= list->numberOfRows()) throw HarnessError("no row " + std::to_string(n));
        list->selectRow(n);
    } else {
        if (host_->androidPicker()) throw HarnessError("the list is covered by the member picker");
        auto* list = dynamic_cast<android::FunctionListView*>(s->activity->columnView().get());
        if (!list) throw HarnessError("the screen is not a list");
        if (n < 0 || n >= list->getListView()->rowCount()) throw HarnessError("no row " + std::to_string(n));
        list->getListView()->selectRow(n);
    }
    idle();
}

// `rows` is the index of the target row, not a distance. It is clamped to the list: with 5 rows, 9
// becomes 4 and -2 becomes 0.
void Session::scrollList(int rows) {
    sim::Screen* s = host_->topScreen();
    if (!s) throw HarnessError("no screen is open");
    if (s->controller) {
        auto* list = dynamic_cast<ios::FunctionListController*>(s->controller.get());
        if (!list) throw HarnessError("the screen is not a list");
        list->scrollToRow(std::min(list->numberOfRows() - 1, std::max(0, rows)));
    } else {
        auto* list = dynamic_cast<android::FunctionListView*>(s->activity->columnView().get());
        if (!list) throw HarnessError("the screen is not a list");
        list->getListView()->scrollToRow(std::min(list->getListView()->rowCount() - 1, std::max(0, rows)));
    }
    idle();
}

void Session::tapBar(bool right) {
    if (!host_->overlays().empty()) throw HarnessError("the bar is covered by an alert, a sheet or a dialog");
    sim::Screen* s = host_->topScreen();
    if (!s) throw HarnessError("no screen is open");
    ui::Widget* button = nullptr;
    if (s->controller) {
        // A modal screen brings its own bar, so the uppermost modal is asked before the screen
        // beneath it.
        ios::VMViewController* vc = s->modals.empty() ? s->controller.get() : s->modals.back().get();
        auto b = right ? vc->navigationBar().rightButton() : vc->navigationBar().leftButton();
        if (b && b->isShown()) button = b.get();
    } else if (right && !host_->androidPicker()) {
        // Only the right button is looked up on Android. A left one, or any while the member
        // picker is open, leaves `button` null and ends in the error below.
        auto b = s->activity->columnView()->getTitleBar()->right();
        if (b && b->isShown()) button = b.get();
    }
    if (!button) throw HarnessError(std::string("no ") + (right ? "right" : "left") + " bar button is shown");
    tapWidget(button);
}

// The focused field wins. Without one, a single editable field is unambiguous and is used; with
// several the step throws rather than pick one, and fill() can name the field by its caption.
ui::Widget* Session::editableTarget() const {
    ui::Widget* f = ui::focusedWidget();
    if (f && f->isEditable()) return f;
    std::vector<ui::Widget*> editable;
    for (ui::Widget* layer : host_->interactiveLayers())
        ui::forEachInTree(*layer, [&](ui::Widget& w) {
            if (w.isEditable()) editable.push_back(&w);
        });
    if (editable.size() == 1) return editable.front();
    if (editable.empty()) throw HarnessError("no field takes typing");
    throw HarnessError("no field has the focus and several take typing");
}

void Session::typeInto(ui::Widget* field, const std::string& text, ui::TextEntry entry) {
    if (auto* input = dynamic_cast<ios::TextInput*>(field)) {
        // An iOS field must hold the keyboard before it gets text, and it may refuse. One that
        // already has the focus is not asked again.
        if (!input->isFocused() && !input->becomeFirstResponder())
            throw HarnessError("the field does not take the keyboard");
    }
    field->enterText(text, entry);
    idle();
}

void Session::type(const std::string& text) { typeInto(editableTarget(), text, ui::TextEntry::Typed); }

void Session::paste(const std::string& text) { typeInto(editableTarget(), text, ui::TextEntry::Pasted); }

void Session::fill(const std::string& caption, const std::string& text) {
    auto layers = host_->interactiveLayers();
    // A caption that is found settles the matter: if no field follows it the step throws and does
    // not go on to placeholders.
    if (Located label = locate(layers, caption); label.widget) {
        ui::Widget* field = shownAfter(label, [](ui::Widget& w) { return w.takesFocus(); });
        if (!field) throw HarnessError("no editable field follows \"" + caption + "\"");
        typeInto(field, text, ui::TextEntry::Typed);
        return;
    }
    // A field without a caption of its own: its placeholder or hint, by the same rule.
    for (ui::TextMatch match : {ui::TextMatch::Exact, ui::TextMatch::TrimmedBlanks})
        for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
            ui::Widget* field = nullptr;
            ui::forEachInTree(**it, [&](ui::Widget& w) {
                // Later matches overwrite earlier ones, so the last fitting field in the layer is
                // filled.
                if (w.takesFocus() && w.isShown() && ui::textMatches(w.placeholderText(), caption, match)) field = &w;
            });
            if (field) {
                typeInto(field, text, ui::TextEntry::Typed);
                return;
            }
        }
    throw HarnessError("no widget shows \"" + caption + "\"");
}

void Session::back() {
    if (!host_->back()) throw HarnessError("nothing to go back from");
    idle();
}

namespace {
// Serves overlays whose root is a plain container with the wheel, toolbar or date picker somewhere
// in its tree; the first of the type in tree order is returned, or null.
template <class T>
T* findInOverlay(ui::Widget& root) {
    T* found = nullptr;
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (!found)
            if (auto* t = dynamic_cast<T*>(&w)) found = t;
    });
    return found;
}
}  // namespace

void Session::choose(int n) {
    if (host_->overlays().empty()) throw HarnessError("no alert, sheet or dialog is shown");
    // Only the newest overlay is answered. The copied pointer keeps its root alive while the press
    // runs, even if that removes the overlay from the host's list.
    auto root = host_->overlays().back().root;
    if (auto* alert = dynamic_cast<ios::AlertView*>(root.get())) {
        if (n < 0 || n >= alert->numberOfButtons()) throw HarnessError("the alert has no button " + std::to_string(n));
        alert->press(n);
    } else if (auto* sheet = dynamic_cast<ios::VMActionSheet*>(root.get())) {
        // A sheet in date mode has no rows to pick; it is answered with date() and then done().
        if (sheet->isDateMode() || n < 0 || static_cast<std::size_t>(n) >= sheet->items().size())
            throw HarnessError("the sheet has no row " + std::to_string(n));
        sheet->chooseRow(n);
    } else if (auto* dialog = dynamic_cast<android::AlertDialog*>(root.get())) {
        if (n < 0 || static_cast<std::size_t>(n) >= dialog->items().size())
            throw HarnessError("the dialog has no item " + std::to_string(n));
        dialog->chooseItem(n);
    } else if (auto* wheel = findInOverlay<ios::PickerView>(*root)) {
        // Rows are counted in the wheel's first column. Turning it is separate from confirming,
        // which is left to done().
        if (n < 0 || n >= wheel->numberOfRowsInComponent(0)) throw HarnessError("the wheel has no row " + std::to_string(n));
        wheel->turnTo(n);
    } else {
        throw HarnessError("nothing to choose from");
    }
    idle();
}

void Session::done() {
    if (host_->overlays().empty()) throw HarnessError("no alert, sheet or dialog is shown");
    auto root = host_->overlays().back().root;
    if (auto* alert = dynamic_cast<ios::AlertView*>(root.get())) {
        // Button 0 is the one cancel() presses, so with two or more buttons 1 is taken as the
        // confirming one. A lone button is 0 and serves both steps. Further buttons need choose().
        alert->press(alert->numberOfButtons() > 1 ? 1 : 0);
    } else if (auto* sheet = dynamic_cast<ios::VMActionSheet*>(root.get())) {
        // The explorer depends on this throw: it catches it and goes on to choose(0).
        if (!sheet->isDateMode()) throw HarnessError("the sheet has no Done: choose a row");
        sheet->confirm();
    } else if (auto* dialog = dynamic_cast<android::AlertDialog*>(root.get())) {
        if (!dialog->hasPositive()) throw HarnessError("the dialog has no positive button");
        dialog->pressPositive();
    } else if (auto* toolbar = findInOverlay<ios::Toolbar>(*root)) {
        auto* item = toolbar->systemItem(ios::BarButtonItem::System::Done);
        if (!item) throw HarnessError("the sheet has no Done item");
        item->tap();
    } else {
        throw HarnessError("nothing to confirm");
    }
    idle();
}

void Session::cancel() {
    if (host_->overlays().empty()) throw HarnessError("no alert, sheet or dialog is shown");
    auto root = host_->overlays().back().root;
    if (auto* alert = dynamic_cast<ios::AlertView*>(root.get())) {
        // Pressed even when it is the alert's only button, so a plain notice can be closed by
        // cancel() as well as by done().
        alert->press(0);
    } else if (auto* sheet = dynamic_cast<ios::VMActionSheet*>(root.get())) {
        sheet->cancel();
    } else if (auto* dialog = dynamic_cast<android::AlertDialog*>(root.get())) {
        if (!dialog->hasNegative()) throw HarnessError("the dialog has no negative button");
        dialog->pressNegative();
    } else if (auto* toolbar = findInOverlay<ios::Toolbar>(*root)) {
        auto* item = toolbar->systemItem(ios::BarButtonItem::System::Cancel);
        if (!item) throw HarnessError("the sheet has no Cancel item");
        item->tap();
    } else {
        throw HarnessError("nothing to cancel");
    }
    idle();
}

// Sets the pickers but does not confirm them; done() has to follow. The text is checked first, so
// a bad moment throws before any picker changes.
void Session::date(const std::string& localMoment) {
    sim::LocalTime t = momentOf(localMoment);
    int y = t.year, m = t.month, d = t.day, h = t.hour, mi = t.minute;
    if (host_->overlays().empty()) throw HarnessError("no date or time picker is shown");
    auto root = host_->overlays().back().root;
    // One overlay may hold a date picker and a time picker together, so each kind is tried in turn
    // and this records whether at least one was there.
    bool set = false;
    if (auto* picker = findInOverlay<ios::DatePicker>(*root)) {
        picker->choose(y, m, d, h, mi);
        set = true;
    }
    if (auto* dp = findInOverlay<android::DatePicker>(*root)) {
        // Android counts months from 0, so March goes in as 2; the iOS picker above gets 3.
        dp->updateDate(y, m - 1, d);
        set = true;
    }
    if (auto* tp = findInOverlay<android::TimePicker>(*root)) {
        tp->setCurrentHour(h);
        tp->setCurrentMinute(mi);
        set = true;
    }
    if (!set) throw HarnessError("no date or time picker is shown");
    idle();
}

Session::Picker Session::memberPicker() const {
    if (host_->os() == sim::Os::Ios) {
        const ios::MemberPicker* p = host_->iosPicker();
        return !p ? Picker::None : p->isMultiple() ? Picker::Multiple : Picker::Single;
    }
    const auto& p = host_->androidPicker();
    // Mode 2 is the one value read as single choice; any other counts as multiple.
    return !p ? Picker::None : p->mode == 2 ? Picker::Single : Picker::Multiple;
}

void Session::members(const Json& members) {
    // A null would otherwise reach answerMembers() and read as membersNone(). An empty array
    // passes and is delivered as an answer without members.
    if (!members.is_array()) throw HarnessError("members: not a JSON array");
    answerMembers(members);
}

// JSON null marks the answer without a choice, a value members() refuses, so the two cannot be
// confused.
void Session::membersNone() { answerMembers(nullptr); }

void Session::answerMembers(const Json& members) {
    if (!host_->answerMemberPicker(members)) throw HarnessError("no member picker is open");
    idle();
}

void Session::location(const std::string& address, double latitude, double longitude) {
    host_->deliverLocation(address, latitude, longitude);
    idle();
}

// The missing address goes in as nullopt, which keeps it distinct from an address that is an empty
// text.
void Session::locationWithoutAddress(double latitude, double longitude) {
    host_->deliverLocation(std::nullopt, latitude, longitude);
    idle();
}

void Session::locationNone() {
    host_->deliverNoFix();
    idle();
}

void Session::command(int id, const std::optional<std::string>& param1, const Json& param2) {
    if (host_->os() != sim::Os::Android) throw HarnessError("commands are Android's");
    if (!host_->topActivity()) throw HarnessError("no screen is open");
    // Only a JSON object becomes an Intent. With null or any other kind of value the command is
    // delivered with a null Intent pointer, and the empty one built below goes unused.
    bool hasIntent = param2.is_object();
    android::Intent intent = hasIntent ? android::Intent(android::JSONObject(param2)) : android::Intent();
    android::CommandParam p1 = param1 ? android::CommandParam(*param1) : android::CommandParam();
    host_->deliverCommandToTop(id, p1, hasIntent ? &intent : nullptr);
    idle();
}

void Session::picture(const std::string& filePath) {
    if (!host_->answerPicture(filePath)) throw HarnessError("no picture chooser is open");
    idle();
}

// Answers the same open chooser as picture(), with nullopt in place of a path.
void Session::pictureNone() {
    if (!host_->answerPicture(std::nullopt)) throw HarnessError("no picture chooser is open");
    idle();
}

// ---- reading

const std::vector<sim::RequestRecord>& Session::requests() const {
    // Static, so the returned reference stays valid. A host without the scripted server reads as
    // having sent nothing, where server() would throw.
    static const std::vector<sim::RequestRecord> none;
    auto* s = host_->scriptedServer();
    return s ? s->requests() : none;
}

// The reference points into the server's growing list. Copy the record before a step that may send
// another request, as growth can move the elements.
const sim::RequestRecord& Session::lastRequest() const {
    if (requests().empty()) throw HarnessError("no request was sent");
    return requests().back();
}

// Empties the host's event log only; requests() reads the server's own list, which keeps its
// records.
void Session::clearEvents() { host_->events().clear(); }

// 0 means that no screen is open.
int Session::topPlugin() const { return host_->screens().empty() ? 0 : host_->screens().back().pluginId; }

}  // namespace vm::harness
