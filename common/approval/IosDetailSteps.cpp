/*
 * Creates the six action bar buttons once, all hidden, and later switches them in pairs to match
 * what the viewer may do. The handlers are kept in the object because the title bar's button is
 * made anew at each showing and takes its action from them then. Building must come first, as
 * showing does nothing before it.
 */
#include "common/approval/IosDetailSteps.h"

#include <string>
#include <utility>

namespace vm::common::approval {

namespace {
const char* const kBlue = "44A0E5";
const char* const kRed = "E13C3C";

// A button of the action bar, hidden: the bar lies along the bottom of the screen,
// `barHeight` high, and holds two buttons side by side (place 0 the left one, 1 the right one).
ios::ButtonPtr addActionBarButton(ios::VMViewController& screen, int place, double barHeight, const std::string& title,
                                  const std::string& colour, std::function<void()> action) {
    const double w = screen.vmViewWidth();
    // In a view 320 wide each button is 145 wide: the left one spans 10 to 155, the right one 165
    // to 310.
    const double half = (w - 30) / 2;
    auto b = ios::Button::create(
        ios::Rect{place == 0 ? 10 : 20 + half, screen.topY() + screen.vmViewHeight() - barHeight + 3, half, 44});
    b->setTitle(title);
    b->setBackgroundColor(ios::colorWithHexString(colour));
    // Buttons of different pairs overlap in the same place, so they all start hidden until the
    // viewer's pair is known.
    b->setHidden(true);
    b->addTarget(std::move(action));
    screen.view()->addSubview(b);
    return b;
}
}  // namespace

void IosDetailSteps::build(ios::VMViewController& screen, double barHeight, IosStepActions actions) {
    actions_ = std::move(actions);
    auto make = [&](int place, const char* title, const char* colour, const std::function<void()>& action) {
        // Each button holds its own copy of its handler, so changing the stored actions later
        // would not reach the bar; an empty handler makes the tap do nothing.
        return addActionBarButton(screen, place, barHeight, title, colour, [action] {
            if (action) action();
        });
    };
    agree_ = make(0, "同意", kBlue, actions_.agree);
    disagree_ = make(1, "不同意", kRed, actions_.disagree);
    remove_ = make(0, "删除", kRed, actions_.remove);
    reapply_ = make(1, "重新申请", kBlue, actions_.reapply);
    submitDraft_ = make(0, "提交申请", kBlue, actions_.submitDraft);
    deleteDraft_ = make(1, "删除草稿", kRed, actions_.deleteDraft);
}

void IosDetailSteps::show(ios::VMViewController& screen, const IosShownSteps& shown, int status) {
    // This also skips the title bar, so no right button is added before the build.
    if (!agree_) return;
    agree_->setHidden(!shown.decide);
    disagree_->setHidden(!shown.decide);
    remove_->setHidden(!shown.deleteAndReapply);
    reapply_->setHidden(!shown.deleteAndReapply);
    submitDraft_->setHidden(!shown.draftButtons);
    deleteDraft_->setHidden(!shown.draftButtons);
    // The title is set at every call because one button serves both cases and the status can
    // change between redraws.
    deleteDraft_->setTitle(status == 5 ? "删除" : "删除草稿");

    auto right = screen.addRightBarButton(-1);
    const std::function<void()>* step = nullptr;
    if (shown.recall) {
        right->setTitle("撤回");
        step = &actions_.recall;
    } else if (shown.archive) {
        right->setTitle("归档");
        step = &actions_.archive;
    } else if (shown.copyToArchive) {
        right->setTitle("归档");
        step = &actions_.copyToArchive;
    }
    // With no step chosen there is nothing to attach. A step whose handler is empty still shows
    // its title, but gets no action.
    if (step && *step) right->addTarget(*step);
}

}  // namespace vm::common::approval
