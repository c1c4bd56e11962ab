#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/sim/Json.h"
#include "host/ui/Color.h"
#include "host/ui/Image.h"
#include "host/ui/Widget.h"

namespace vm::android {

class Activity;
using Color = ui::Color;

// Visibility values.
constexpr int VISIBLE = 0;
constexpr int INVISIBLE = 4;
constexpr int GONE = 8;
// Layout sizes.
constexpr int MATCH_PARENT = -1;
constexpr int WRAP_CONTENT = -2;

// Gravity bits.
namespace gravity {
constexpr int LEFT = 3, RIGHT = 5, TOP = 48, BOTTOM = 80, CENTER_VERTICAL = 16, CENTER_HORIZONTAL = 1, CENTER = 17;
}

struct LayoutParams {
    std::string kind = "linear";   // linear, relative, table
    int width = WRAP_CONTENT;
    int height = WRAP_CONTENT;
    double weight = 0;
    int gravity = 0;
    int leftMargin = 0, topMargin = 0, rightMargin = 0, bottomMargin = 0;
    std::vector<int> rules;        // relative layout rules
    static std::shared_ptr<LayoutParams> make(std::string kind, int width, int height) {
        auto lp = std::make_shared<LayoutParams>();
        lp->kind = std::move(kind);
        lp->width = width;
        lp->height = height;
        return lp;
    }
    void setMargins(int l, int t, int r, int b) { leftMargin = l; topMargin = t; rightMargin = r; bottomMargin = b; }
    void addRule(int rule) { rules.push_back(rule); }
};
using LayoutParamsPtr = std::shared_ptr<LayoutParams>;

// A picture from the plugin's folder, as a background or an icon with bounds; or, made with
// gradient(), a drawn shape (the platform's gradient drawable): a fill colour, a border of a
// width in pixels and a colour, and rounded corners of a radius in pixels.
struct Drawable {
    ui::ImagePtr image;
    int left = 0, top = 0, right = 0, bottom = 0;
    void setBounds(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    std::string name() const { return image ? image->name : std::string(); }

    static std::shared_ptr<Drawable> gradient() { return std::make_shared<Drawable>(); }
    void setColor(Color c) { fill = c; }
    void setStroke(int width, Color c) {
        strokeWidth = width;
        strokeColor = c;
    }
    void setCornerRadius(int r) { cornerRadius = r; }
    std::optional<Color> fill;
    int strokeWidth = 0;
    std::optional<Color> strokeColor;
    int cornerRadius = 0;
    // How a view's dump shows it as a background: "bg=" the picture's name, or the shape's
    // fill ("bg=#FFFFFF"), border ("border=1,#CCCCCC") and corners ("radius=10").
    void describeAsBackground(std::vector<std::string>& props) const;
};
using DrawablePtr = std::shared_ptr<Drawable>;

// A click listener as delegateUtil's createOnClick makes it.
struct OnClickListener {
    std::function<void()> onClick;
};
using OnClickListenerPtr = std::shared_ptr<OnClickListener>;

// What a touch listener is told: the finger going down on the view, or lifted from it.
struct MotionEvent {
    static constexpr int ACTION_DOWN = 0;
    static constexpr int ACTION_UP = 1;
    int action = ACTION_DOWN;
    int getAction() const { return action; }
};

class View;
// A touch listener; returning true consumes the touch, so that no click follows the lift.
using OnTouchListener = std::function<bool(View& v, const MotionEvent& event)>;
// A focus-change listener: told each time the view gains or loses the focus.
using OnFocusChangeListener = std::function<void(View& v, bool hasFocus)>;

// A layout-based view: the base of every Android widget.
class View : public ui::Widget {
public:
    View() : ui::Widget("View") {}

    void setLayoutParams(LayoutParamsPtr lp) { lp_ = std::move(lp); }
    LayoutParamsPtr getLayoutParams() const { return lp_; }
    void setVisibility(int v) { visibility_ = v; }
    int getVisibility() const { return visibility_; }
    void setBackgroundColor(Color c) { bgColor_ = c; bgDrawable_.reset(); }
    void setBackgroundColor(std::uint32_t argb) { setBackgroundColor(Color::fromArgb(argb)); }
    void setBackgroundDrawable(DrawablePtr d) { bgDrawable_ = std::move(d); bgColor_.reset(); }
    std::optional<Color> backgroundColor() const { return bgColor_; }
    DrawablePtr background() const { return bgDrawable_; }
    void setPadding(int l, int t, int r, int b) { padding_[0] = l; padding_[1] = t; padding_[2] = r; padding_[3] = b; }
    void setOnClickListener(OnClickListenerPtr l) { click_ = std::move(l); }
    OnClickListenerPtr getOnClickListener() const { return click_; }
    void setOnLongClickListener(std::function<bool()> l) { longClick_ = std::move(l); }
    void setOnTouchListener(OnTouchListener l) { touch_ = std::move(l); }
    void setOnFocusChangeListener(OnFocusChangeListener l) { focusChange_ = std::move(l); }
    void setClickable(bool on) { clickable_ = on; }
    bool isClickable() const { return clickable_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void setFocusable(bool on) { focusable_ = on; }
    bool isFocusable() const { return focusable_; }
    void setFocusableInTouchMode(bool on) { focusableInTouch_ = on; }
    void setLongClickable(bool on) { longClickable_ = on; }
    bool isLongClickable() const { return longClickable_; }
    // An object kept with the view (a moment's seconds, an id).
    void setTag(const Json& value) { tagValue_ = value; }
    const Json& getTag() const { return tagValue_; }
    void setId(int id) { id_ = id; }
    int getId() const { return id_; }
    // A click made by the program: runs the listener at once.
    bool performClick();
    // The finger goes down on the view or is lifted from it: the touch listener is told and
    // answers whether it consumed the touch. A tap delivers both, then the click unless the
    // lift was consumed.
    bool dispatchTouch(int action);
    bool hasTouchListener() const { return touch_ != nullptr; }

    void addView(const std::shared_ptr<View>& child) { addChild(child); }
    void addView(const std::shared_ptr<View>& child, const LayoutParamsPtr& lp) {
        child->setLayoutParams(lp);
        addChild(child);
    }
    void removeView(View* child) {
        if (child && child->parent() == this) child->removeFromParent();
    }
    void removeAllViews() { removeAllChildren(); }
    int getChildCount() const { return static_cast<int>(children().size()); }
    View* getChildAtIndex(int i) const;

    bool hiddenSelf() const override { return visibility_ != VISIBLE; }
    bool showsImage(const std::string& fileName) const override;
    bool reactsToTaps() const override;
    void tap() override;
    void focusChanged(bool hasFocus) override;
    void describe(std::vector<std::string>& props) const override;
    void clearHandlers() override;

protected:
    explicit View(std::string kind) : ui::Widget(std::move(kind)) {}
    bool hasClickListener() const { return click_ && click_->onClick; }

private:
    LayoutParamsPtr lp_;
    int visibility_ = VISIBLE;
    std::optional<Color> bgColor_;
    DrawablePtr bgDrawable_;
    int padding_[4] = {0, 0, 0, 0};
    OnClickListenerPtr click_;
    std::function<bool()> longClick_;
    OnTouchListener touch_;
    OnFocusChangeListener focusChange_;
    bool clickable_ = true;
    bool enabled_ = true;
    bool focusable_ = false;
    bool focusableInTouch_ = false;
    bool longClickable_ = false;
    Json tagValue_;
    int id_ = 0;
};

using ViewPtr = std::shared_ptr<View>;

std::string describeLayout(const LayoutParams& lp);

}  // namespace vm::android
