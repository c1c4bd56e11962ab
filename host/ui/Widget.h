#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vm::ui {

// How text reaches a field: typed on its keyboard (a digits-only keyboard lets only the digits
// through) or pasted (past the keyboard, as the platform's edit menu puts it in).
enum class TextEntry { Typed, Pasted };

// The headless widget core shared by both front-ends. A parent holds its children; a screen
// keeps plain or shared pointers to the widgets it fills later. Nothing is drawn: every
// property a screen sets is kept so that a test, or the text dump, can read it.
class Widget : public std::enable_shared_from_this<Widget> {
public:
    explicit Widget(std::string kind);
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    const std::string& kind() const { return kind_; }

    // Tree.
    void addChild(const std::shared_ptr<Widget>& child);
    void insertChild(std::size_t index, const std::shared_ptr<Widget>& child);
    void removeFromParent();
    void removeAllChildren();
    // Makes the widgets the last children, in this order, each taken from where it stood. A list
    // calls it after every scroll, when most of its rows already stand so: then only the rows
    // that are new are appended.
    void placeLast(const std::vector<std::shared_ptr<Widget>>& widgets);
    Widget* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Widget>>& children() const { return children_; }
    std::size_t indexInParent() const;
    bool isDescendantOf(const Widget* ancestor) const;

    // The text the widget shows (a label's text, a button's title, a field's content).
    virtual bool showsText() const { return false; }
    virtual std::string shownText() const { return {}; }
    // The grey text an empty field shows (iOS placeholder, Android hint); empty when none.
    virtual std::string placeholderText() const { return {}; }
    // Whether the widget shows the picture of that file name (as its image, background or icon).
    virtual bool showsImage(const std::string& fileName) const {
        (void)fileName;
        return false;
    }

    // Hidden by its own setting (iOS hidden, Android visibility other than 0).
    virtual bool hiddenSelf() const { return false; }
    // Shown: neither it nor an ancestor is hidden.
    bool isShown() const;

    // Taps. A widget that reacts to taps handles them itself; the harness delivers a tap
    // to the widget or to its nearest ancestor that reacts.
    virtual bool reactsToTaps() const { return false; }
    virtual void tap() {}

    // Text input: editable fields take the focus and accept typed or pasted text, which
    // replaces their text (their change handlers run).
    virtual bool isEditable() const { return false; }
    virtual void enterText(const std::string& text, TextEntry entry) {
        (void)text;
        (void)entry;
    }
    virtual bool isFocused() const;
    // A field that takes the focus when tapped (iOS text field or area, Android edit text).
    virtual bool takesFocus() const { return false; }
    // The focus has come to this widget or gone from it (not told when it leaves the tree).
    virtual void focusChanged(bool hasFocus) { (void)hasFocus; }

    // The properties that the text dump prints after the kind and the text, as they stand: each
    // comes printable from here, its texts quoted (quoteText) or escaped (escapeControls,
    // printedJson) where it is built.
    virtual void describe(std::vector<std::string>& props) const;

    // Drops every event handler of this widget (the host calls it on the whole tree of a
    // screen that closes, so that no handler outlives its screen).
    virtual void clearHandlers() {}
    void clearHandlersInTree();

    // Free-form integer tag (iOS viewWithTag, Android setTag with a number).
    int tag = 0;

    // How many widgets this process has made so far (the list benchmark reads it), and how many
    // of them still exist.
    static long long createdCount();
    static long long liveCount();

private:
    std::string kind_;
    Widget* parent_ = nullptr;
    std::vector<std::shared_ptr<Widget>> children_;
};

using WidgetPtr = std::shared_ptr<Widget>;

// The field that has the keyboard. One per host; the host resets it when a screen closes.
// A move of the focus tells the widget that loses it, then the one that gains it; clearing it
// within a tree that is going away tells nobody.
Widget* focusedWidget();
void setFocusedWidget(Widget* widget);
void clearFocusWithin(const Widget* root);

// Tree walks.
void forEachInTree(Widget& root, const std::function<void(Widget&)>& visit);
std::vector<Widget*> collect(Widget& root, const std::function<bool(Widget&)>& match);
// How a typed text meets a shown one: exactly, or once blanks (spaces, tabs and the
// ideographic space U+3000) are trimmed from both ends of both. A typed text of blanks
// alone meets nothing once trimmed.
enum class TextMatch { Exact, TrimmedBlanks };
std::string trimBlanks(const std::string& text);
bool textMatches(const std::string& shown, const std::string& typed, TextMatch match);
// The last widget in tree order (the topmost) that is shown and shows `text` (exactly, unless
// asked otherwise).
Widget* findTopmostByText(Widget& root, const std::string& text, TextMatch match = TextMatch::Exact);
// The topmost shown widget that shows the picture of that file name.
Widget* findTopmostByImage(Widget& root, const std::string& fileName);
// The widget or its nearest ancestor that reacts to taps.
Widget* tapTarget(Widget* widget);

// Numbers without a needless fraction.
std::string formatNumber(double value);
// The characters 0 to 9 of a text, in order: what a digits-only keyboard lets through.
std::string digitsOf(const std::string& text);

// One line per widget, indented two blanks per depth: the kind, the text in double quotes
// where the widget shows one, then the properties of describe().
std::string dumpTree(const Widget& root, int depth = 0);

}  // namespace vm::ui
