#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/ios/Geometry.h"
#include "host/ui/Widget.h"

namespace vm::ios {

class VMViewController;

// A frame-based view: the iOS panel and the base of every iOS widget.
class View : public ui::Widget {
public:
    View();
    explicit View(Rect frame);
    ~View() override;

    static std::shared_ptr<View> create(Rect frame = {}) { return std::make_shared<View>(frame); }

    void setFrame(Rect frame) { frame_ = frame; }
    Rect frame() const { return frame_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool isHidden() const { return hidden_; }
    void setTag(int t) { tag = t; }
    int getTag() const { return tag; }
    void setBackgroundColor(Color c) { background_ = c; }
    std::optional<Color> backgroundColor() const { return background_; }
    void setUserInteractionEnabled(bool on) { interaction_ = on; }
    bool isUserInteractionEnabled() const { return interaction_; }
    void setAlpha(double a) { alpha_ = a; }
    double alpha() const { return alpha_; }
    // Layer border and corners.
    void setBorder(double width, Color color) { borderWidth_ = width; borderColor_ = color; }
    double borderWidth() const { return borderWidth_; }
    std::optional<Color> borderColor() const { return borderColor_; }
    void setCornerRadius(double r) { cornerRadius_ = r; }

    void addSubview(const std::shared_ptr<View>& view) { addChild(view); }
    // This view or the first subview, depth first, with the tag; null when none has it.
    View* viewWithTag(int tag);
    // The first subview, depth first, with the tag; never this view itself (whose tag may be
    // a row's item id).
    View* subviewWithTag(int tag) const;
    template <class T>
    T* viewWithTagAs(int t) {
        return dynamic_cast<T*>(viewWithTag(t));
    }
    View* superview() const;

    // A tap gesture on the view (replaces an earlier one).
    void addTapGesture(std::function<void()> handler) { tapHandler_ = std::move(handler); }
    void removeTapGesture() { tapHandler_ = nullptr; }

    // The screen whose root view this is (set by the host).
    VMViewController* controller() const { return controller_; }
    void setController(VMViewController* c) { controller_ = c; }

    bool hiddenSelf() const override { return hidden_; }
    bool reactsToTaps() const override;
    void tap() override;
    void describe(std::vector<std::string>& props) const override;
    void clearHandlers() override { tapHandler_ = nullptr; }

protected:
    View(std::string kind, Rect frame);
    // Interaction is enabled here and in every ancestor view.
    bool interactionReaches() const;

private:
    Rect frame_;
    bool hidden_ = false;
    bool interaction_ = true;
    double alpha_ = 1;
    std::optional<Color> background_;
    double borderWidth_ = 0;
    std::optional<Color> borderColor_;
    double cornerRadius_ = 0;
    std::function<void()> tapHandler_;
    VMViewController* controller_ = nullptr;
};

using ViewPtr = std::shared_ptr<View>;

std::string describeRect(const Rect& r);

}  // namespace vm::ios
