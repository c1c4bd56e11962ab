/*
 * Keeps a tree of widgets in which a parent shares ownership of its children and each child points
 * back with a plain pointer, so a change to the tree must update both sides. Adding goes through
 * insertChild, which first detaches the child from its old place. One focus pointer serves the
 * whole process without owning its widget; removal and destruction clear it. Searches and the text
 * dump visit a parent before its children, so a later match lies further on top.
 */
#include "host/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "host/ui/PrintedText.h"

namespace vm::ui {

namespace {
Widget* g_focused = nullptr;
long long g_created = 0;
long long g_live = 0;
}  // namespace

Widget::Widget(std::string kind) : kind_(std::move(kind)) {
    ++g_created;
    ++g_live;
}

long long Widget::createdCount() { return g_created; }

long long Widget::liveCount() { return g_live; }

Widget::~Widget() {
    --g_live;
    if (g_focused == this) g_focused = nullptr;
    // A child that someone else holds outlives this widget, and its back pointer would dangle.
    for (auto& child : children_) child->parent_ = nullptr;
}

void Widget::addChild(const std::shared_ptr<Widget>& child) { insertChild(children_.size(), child); }

// The index counts places after the child has left its old one. With children A, B, C,
// insertChild(3, A) first leaves B, C, then 3 is cut to 2 and the result is B, C, A; addChild
// relies on this cut when it moves a child within the same parent. A null child or the widget
// itself is ignored.
void Widget::insertChild(std::size_t index, const std::shared_ptr<Widget>& child) {
    if (!child || child.get() == this) return;
    std::shared_ptr<Widget> keep = child;  // the old parent may hold the last reference
    if (keep->parent_) keep->removeFromParent();
    if (index > children_.size()) index = children_.size();
    keep->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
}

void Widget::removeFromParent() {
    Widget* p = parent_;
    if (!p) return;
    auto it = std::find_if(p->children_.begin(), p->children_.end(),
                           [this](const std::shared_ptr<Widget>& c) { return c.get() == this; });
    parent_ = nullptr;
    if (it != p->children_.end()) {
        std::shared_ptr<Widget> keep = *it;  // stays alive until the caller's references go
        p->children_.erase(it);
        // The focus walk climbs from the focused widget and meets this one before its parent, so
        // it works though the link is already cut.
        clearFocusWithin(keep.get());
    }
}

void Widget::removeAllChildren() {
    // The moved list keeps the children alive until their links and the focus are cleared.
    auto old = std::move(children_);
    children_.clear();
    for (auto& child : old) {
        child->parent_ = nullptr;
        clearFocusWithin(child.get());
    }
}

// With children H, A, B and the list A, B, C, two are present and stand last, so only C is
// appended. With A, B, F the check fails and all three are added again, giving F, A, B, C. Adding
// again detaches a row and drops the focus within it, which the check avoids for rows in place.
void Widget::placeLast(const std::vector<std::shared_ptr<Widget>>& widgets) {
    // The widgets already here must be a leading run of the list that ends the children, and
    // none after it may be here yet.
    std::size_t present = 0;
    while (present < widgets.size() && widgets[present] && widgets[present]->parent_ == this) ++present;
    // A list that repeats a widget can count more present than there are children; the subtraction
    // below would then wrap around.
    bool inPlace = present <= children_.size();
    for (std::size_t i = 0; inPlace && i < present; ++i)
        inPlace = children_[children_.size() - present + i] == widgets[i];
    for (std::size_t i = present; inPlace && i < widgets.size(); ++i)
        inPlace = widgets[i] && widgets[i]->parent_ != this;
    for (std::size_t i = inPlace ? present : 0; i < widgets.size(); ++i) addChild(widgets[i]);
}

// 0 means either the first place or no parent at all, so a caller who must tell them apart has to
// check parent().
std::size_t Widget::indexInParent() const {
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

// A widget counts as its own descendant, which clearFocusWithin needs when the root itself has the
// focus. A null ancestor gives false.
bool Widget::isDescendantOf(const Widget* ancestor) const {
    for (const Widget* w = this; w; w = w->parent_)
        if (w == ancestor) return true;
    return false;
}

bool Widget::isShown() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (w->hiddenSelf()) return false;
    return true;
}

bool Widget::isFocused() const { return g_focused == this; }

void Widget::describe(std::vector<std::string>& props) const {
    if (hiddenSelf()) props.emplace_back("hidden");
    if (tag != 0) props.push_back("tag=" + std::to_string(tag));
    if (isFocused()) props.emplace_back("focused");
}

void Widget::clearHandlersInTree() {
    clearHandlers();
    for (auto& child : children_) child->clearHandlersInTree();
}

std::string digitsOf(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string formatNumber(double value) {
    // The bound keeps the cast within long long. 3.0 gives "3" and 2.5 gives "2.50"; whole numbers
    // from 1e15 up, infinities and NaN go to snprintf.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

Widget* focusedWidget() { return g_focused; }
void setFocusedWidget(Widget* widget) {
    Widget* old = g_focused;
    if (old == widget) return;
    // Set before either handler runs, so both already see the new holder of the focus.
    g_focused = widget;
    if (old) old->focusChanged(false);
    // The loser's handler may have moved the focus on; the gainer is told only if it kept it.
    if (widget && g_focused == widget) widget->focusChanged(true);
}
void clearFocusWithin(const Widget* root) {
    if (g_focused && root && g_focused->isDescendantOf(root)) g_focused = nullptr;
}

void forEachInTree(Widget& root, const std::function<void(Widget&)>& visit) {
    visit(root);
    // Copy: a visitor may change the tree.
    auto children = root.children();
    // The copy also holds references, so a child that a visitor removes is still alive when its
    // turn comes.
    for (auto& child : children) forEachInTree(*child, visit);
}

std::vector<Widget*> collect(Widget& root, const std::function<bool(Widget&)>& match) {
    std::vector<Widget*> out;
    forEachInTree(root, [&](Widget& w) {
        if (match(w)) out.push_back(&w);
    });
    return out;
}

std::string trimBlanks(const std::string& text) {
    static const std::string ideographicSpace = "\xE3\x80\x80";  // U+3000 in UTF-8
    std::size_t from = 0, to = text.size();
    while (from < to) {
        if (text[from] == ' ' || text[from] == '\t') ++from;
        else if (text.compare(from, 3, ideographicSpace) == 0) from += 3;
        else break;
    }
    while (to > from) {
        // The length check keeps the end from passing the start. The text is cut by bytes, three
        // for an ideographic space, and blanks between words stay.
        if (text[to - 1] == ' ' || text[to - 1] == '\t') --to;
        else if (to - from >= 3 && text.compare(to - 3, 3, ideographicSpace) == 0) to -= 3;
        else break;
    }
    return text.substr(from, to - from);
}

bool textMatches(const std::string& shown, const std::string& typed, TextMatch match) {
    if (match == TextMatch::Exact) return shown == typed;
    std::string wanted = trimBlanks(typed);
    return !wanted.empty() && trimBlanks(shown) == wanted;
}

Widget* findTopmostByText(Widget& root, const std::string& text, TextMatch match) {
    Widget* found = nullptr;
    forEachInTree(root, [&](Widget& w) {
        // Each match replaces the one before, so a child wins over its parent and a later sibling
        // over an earlier one.
        if (w.showsText() && w.isShown() && textMatches(w.shownText(), text, match)) found = &w;
    });
    return found;
}

Widget* findTopmostByImage(Widget& root, const std::string& fileName) {
    Widget* found = nullptr;
    forEachInTree(root, [&](Widget& w) {
        if (w.isShown() && w.showsImage(fileName)) found = &w;
    });
    return found;
}

Widget* tapTarget(Widget* widget) {
    for (Widget* w = widget; w; w = w->parent())
        if (w->reactsToTaps()) return w;
    return nullptr;
}

std::string dumpTree(const Widget& root, int depth) {
    std::ostringstream out;
    // The depth must not be negative, since it is turned into an unsigned length.
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << root.kind();
    if (root.showsText()) out << ' ' << quoteText(root.shownText());
    std::vector<std::string> props;
    root.describe(props);
    for (auto& p : props) out << ' ' << p;
    out << '\n';
    for (auto& child : root.children()) out << dumpTree(*child, depth + 1);
    return out.str();
}

}  // namespace vm::ui
