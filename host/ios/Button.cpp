/*
 * Handles a button's taps and its text description. Targets take the place of the inherited tap
 * handling, which runs only when there are none.
 */
#include "host/ios/Button.h"

#include "host/ui/PrintedText.h"

namespace vm::ios {

bool Button::reactsToTaps() const { return enabled_ && (!actions_.empty() || View::reactsToTaps()) && interactionReaches(); }

void Button::tap() {
    if (!enabled_ || !interactionReaches()) return;
    auto actions = actions_;  // an action may change the button's targets
    for (auto& a : actions) a();
    // Tests the copy, so a button whose action removed its own targets does not also run the
    // inherited tap.
    if (actions.empty()) View::tap();
}

void Button::clearHandlers() {
    View::clearHandlers();
    actions_.clear();
}

void Button::describe(std::vector<std::string>& props) const {
    View::describe(props);
    if (image_) props.push_back("image=" + ui::escapeControls(image_->name));
    if (backgroundImage_) props.push_back("bgimage=" + ui::escapeControls(backgroundImage_->name));
    if (!enabled_) props.emplace_back("disabled");
    if (selected_) props.emplace_back("selected");
}

}  // namespace vm::ios
