#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/sim/Host.h"

namespace vm::harness {

// A step of a session that cannot be carried out (no widget with that text, no sheet shown).
class HarnessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sets the process's time zone (a POSIX TZ text such as "CST-8" needs no zone files).
void setTimeZone(const std::string& tz);
// The package the build writes (VM_PACKAGE in the environment overrides it).
std::string defaultPackagePath();

// A member of the member picker's answer (members): {"userid", "nickname"}.
Json member(const std::string& userid, const std::string& nickname);

// The texts shown under a widget, in tree order, joined with "|" (hidden ones left out).
std::string shownTexts(ui::Widget& root);
// Whether a picture of that file name is shown under the widget.
bool showsImage(ui::Widget& root, const std::string& fileName);

class Session;
// A session as the tests start one: China Standard Time ("CST-8"), the clock at
// 2015-03-05 09:00 (a Thursday), signed in as user 1001 张三.
Session standardSession(sim::Os os, const std::string& packagePath = defaultPackagePath());

// A user's session with one host: set the user, clock and server answers, open a plugin,
// tap, type and choose, then read what the screen shows and what was sent. Every step runs
// the main loop until it is idle.
class Session {
public:
    explicit Session(sim::Os os, const std::string& packagePath = defaultPackagePath());
    ~Session();
    Session(Session&&) = default;
    Session& operator=(Session&&) = default;

    sim::Host& host() { return *host_; }
    sim::ScriptedServer& server();

    // Set-up.
    Session& user(const std::string& userid, const std::string& nickname);
    Session& ticket(const std::string& t);
    Session& company(const std::string& id);
    Session& now(const std::string& localMoment);   // "yyyy-MM-dd HH:mm"
    Session& now(long long seconds);
    Session& iosVersion(double v);
    Session& density(double d);
    Session& rows(const std::string& function, long long category, const Json& rows);
    Session& counts(const std::string& function, long long category, const Json& counts);
    Session& record(const std::string& function, long long itemId, const Json& record);
    Session& reply(const std::string& text);
    Session& replyFail();

    // Steps. A text typed in tap, tapValue and fill meets a shown one exactly or, where no
    // widget shows it exactly, once blanks are trimmed from both ends of both (ui::TextMatch).
    void open(int pluginId, const Json& column = Json::object(), const std::optional<std::string>& title = std::nullopt);
    void idle();
    void tap(const std::string& text);
    // The n-th widget after the caption, in tree order, that reacts to taps (a value that
    // shows no text yet, or the same text as another row).
    void tapValue(const std::string& caption, int n = 0);
    // The topmost shown widget that shows the picture of that file name (an image-only button).
    void tapImage(const std::string& fileName);
    void tapRow(int n);
    void tapTag(int tag);
    void tapBar(bool right);
    void tapWidget(ui::Widget* widget);
    // Android: the finger goes down on the widget showing the text (its nearest view with a
    // touch listener) and stays there until lift(text); a tap delivers both at once.
    void press(const std::string& text);
    void lift(const std::string& text);
    void type(const std::string& text);
    // Pastes the text into the field being edited: it replaces the field's text as typing does,
    // past the keyboard: an iOS number pad lets any pasted text in, while an Android number
    // field filters a paste to its digits as it does typing.
    void paste(const std::string& text);
    // The first editable field after the widget showing the caption or, where none shows it,
    // the field whose placeholder (iOS) or hint (Android) is the caption.
    void fill(const std::string& caption, const std::string& text);
    void back();
    void choose(int n);
    void done();
    void cancel();
    void date(const std::string& localMoment);
    // The member picker confirmed with these members ({"userid", "nickname"}), handed over as
    // the host's picker hands them: an empty array confirms it with nobody ticked (iOS: the
    // multiple-choice callback with an empty list, a single-choice picker left; Android: command
    // 690 with result code 1 and empty lists); a single-choice picker takes the first member.
    void members(const Json& members);
    // The member picker left with nobody ticked (iOS: the multiple-choice callback with nil,
    // nothing for single choice; Android: result code 0).
    void membersNone();
    void location(const std::string& address, double latitude, double longitude);
    void locationWithoutAddress(double latitude, double longitude);
    void locationNone();
    void command(int id, const std::optional<std::string>& param1 = std::nullopt, const Json& param2 = nullptr);
    // The picture the user takes or chooses in the host's picture chooser (a local file path).
    void picture(const std::string& filePath);
    // The user leaves the picture chooser without a picture.
    void pictureNone();
    void scrollList(int rows);

    // The member picker the user answers now, and how many members it takes.
    enum class Picker { None, Multiple, Single };
    Picker memberPicker() const;

    // Reading.
    // The topmost shown widget showing exactly the text, in any layer; null when none.
    ui::Widget* find(const std::string& text) const;
    ui::Widget& get(const std::string& text) const;
    bool shows(const std::string& text) const { return find(text) != nullptr; }
    ui::Widget* findTag(int tag) const;
    // The widget with the tag in any layer, shown or not; null when none.
    ui::Widget* findTagAnywhere(int tag) const;
    // The topmost shown widget showing exactly the text, as the kind T; null when it is none.
    template <class T>
    T* findAs(const std::string& text) const {
        return dynamic_cast<T*>(find(text));
    }
    // The texts of the shown widgets of kind T, in tree order over the layers.
    template <class T>
    std::vector<std::string> shownTextsOf() const {
        std::vector<std::string> out;
        for (T* w : findAll<T>())
            if (w->isShown()) out.push_back(w->shownText());
        return out;
    }
    // The title of the top screen: iOS the navigation bar's, Android the title bar's.
    std::string screenTitle() const;
    // Row n of the list on top, as it is drawn (iOS its cell, Android its row holder's layout);
    // null when the list does not draw it.
    ui::Widget* listRow(int n) const;
    // The text colour of the topmost shown label or text view showing exactly the text:
    // "#RRGGBB", empty for an Android text view of the default colour, "none" when none shows it.
    std::string textColour(const std::string& text) const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (ui::Widget* layer : host_->layers())
            ui::forEachInTree(*layer, [&](ui::Widget& w) {
                if (auto* t = dynamic_cast<T*>(&w)) out.push_back(t);
            });
        return out;
    }
    template <class T>
    T* first() const {
        auto all = findAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    std::string dump() const { return host_->dumpScreen(); }

    const std::vector<sim::RequestRecord>& requests() const;
    const sim::RequestRecord& lastRequest() const;
    std::vector<std::string> requestLines() const { return lines(sim::Event::Kind::Request); }
    std::vector<std::string> alerts() const { return lines(sim::Event::Kind::Alert); }
    std::vector<std::string> toasts() const { return lines(sim::Event::Kind::Toast); }
    std::vector<std::string> opens() const { return lines(sim::Event::Kind::Open); }
    std::vector<std::string> closes() const { return lines(sim::Event::Kind::Close); }
    std::vector<std::string> notifications() const { return lines(sim::Event::Kind::Notify); }
    std::vector<std::string> listLoads() const { return lines(sim::Event::Kind::LoadList); }
    std::vector<std::string> detailLoads() const { return lines(sim::Event::Kind::LoadDetail); }
    std::vector<std::string> lines(sim::Event::Kind kind) const { return host_->events().lines(kind); }
    // Forgets the events so far (the checks that follow see only what comes next).
    void clearEvents();

    int screenCount() const { return static_cast<int>(host_->screens().size()); }
    int topPlugin() const;

private:
    struct Located {
        ui::Widget* widget = nullptr;
        ui::Widget* layer = nullptr;
    };
    // The topmost widget showing a typed text, by the rule above, and its layer.
    static Located locate(const std::vector<ui::Widget*>& layers, const std::string& text);
    // The n-th shown widget after the located one, in its layer's tree order and outside it,
    // that matches.
    static ui::Widget* shownAfter(const Located& label, const std::function<bool(ui::Widget&)>& match, int n = 0);
    ui::Widget* findIn(const std::vector<ui::Widget*>& layers, const std::string& text) const;
    // Taps the widget found among the layers that take taps; `covered` tells whether it would
    // be found among all the layers a user sees. `what` names it in the errors.
    void tapFound(ui::Widget* found, bool covered, const std::string& what);
    void touch(const std::string& text, int action);
    ui::Widget* editableTarget() const;
    void typeInto(ui::Widget* field, const std::string& text, ui::TextEntry entry);
    // members: an array confirms the pick, null leaves the picker with nobody ticked.
    void answerMembers(const Json& members);
    std::unique_ptr<sim::Host> host_;
};

}  // namespace vm::harness
