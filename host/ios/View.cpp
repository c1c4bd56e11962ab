#include "host/ios/View.h"

#include "host/ios/NotificationCenter.h"

namespace vm::ios {

std::string describeRect(const Rect& r) {
    return ui::formatNumber(r.x) + "," + ui::formatNumber(r.y) + "," + ui::formatNumber(r.width) + "," +
           ui::formatNumber(r.height);
}

View::View() : View("View", Rect{}) {}
View::View(Rect frame) : View("View", frame) {}
View::View(std::string kind, Rect frame) : ui::Widget(std::move(kind)), frame_(frame) {}

View::~View() { NotificationCenter::defaultCenter().removeObserver(this); }

namespace {
// Depth first below a view, through views only; the kind of a widget is asked only where it
// has children or the tag (a row's parts are found so at every binding).
View* firstTagged(const ui::Widget& parent, int t) {
    for (auto& child : parent.children()) {
        if (child->tag != t && child->children().empty()) continue;
        auto* v = dynamic_cast<View*>(child.get());
        if (!v) continue;
        if (v->tag == t) return v;
        if (View* found = firstTagged(*v, t)) return found;
    }
    return nullptr;
}
}  // namespace

View* View::viewWithTag(int t) {
    if (tag == t) return this;
    return firstTagged(*this, t);
}

View* View::subviewWithTag(int t) const { return firstTagged(*this, t); }

View* View::superview() const { return dynamic_cast<View*>(parent()); }

bool View::interactionReaches() const {
    for (const ui::Widget* w = this; w; w = w->parent()) {
        if (auto* v = dynamic_cast<const View*>(w); v && !v->interaction_) return false;
    }
    return true;
}

bool View::reactsToTaps() const { return tapHandler_ != nullptr && interactionReaches(); }

void View::tap() {
    if (!reactsToTaps()) return;
    auto handler = tapHandler_;  // the handler may replace itself
    handler();
}

void View::describe(std::vector<std::string>& props) const {
    ui::Widget::describe(props);
    props.push_back("frame=" + describeRect(frame_));
    if (background_) props.push_back("bg=" + background_->hex());
    if (borderWidth_ > 0) props.push_back("border=" + ui::formatNumber(borderWidth_) + (borderColor_ ? borderColor_->hex() : ""));
    if (!interaction_) props.emplace_back("no-touch");
    if (tapHandler_) props.emplace_back("tappable");
}

}  // namespace vm::ios
