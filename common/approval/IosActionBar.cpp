/*
 * Creates three pairs of buttons on the same two places and switches between them by hiding.
 * build() must run before show(), which uses the stored buttons unchecked.
 */
#include "common/approval/IosActionBar.h"

#include "host/ios/Geometry.h"

namespace vm::common::approval {

void IosActionBar::build(ios::View& into, double y, double width, IosActionBarSteps steps) {
    // Margins and gap are 10 each: width 320 gives 145, with buttons at 10 and 165 and the right
    // edge at 310.
    const double half = (width - 30) / 2;
    auto make = [&](const char* title, double x, const char* colour, std::function<void()> action) {
        auto b = ios::Button::create(ios::Rect{x, y, half, 44});
        b->setTitle(title);
        b->setBackgroundColor(ios::colorWithHexString(colour));
        b->setHidden(true);
        b->addTarget(std::move(action));
        into.addSubview(b);
        return b;
    };
    agree_ = make("同意", 10, "44A0E5", std::move(steps.agree));
    disagree_ = make("不同意", 20 + half, "E13C3C", std::move(steps.disagree));
    remove_ = make("删除", 10, "E13C3C", std::move(steps.remove));
    reapply_ = make("重新申请", 20 + half, "44A0E5", std::move(steps.reapply));
    submitDraft_ = make("提交申请", 10, "44A0E5", std::move(steps.submitDraft));
    deleteDraft_ = make("删除草稿", 20 + half, "E13C3C", std::move(steps.deleteDraft));
}

// The pairs overlap, so at most one of decide, deleteAndReapply and draft should be set.
void IosActionBar::show(const IosActionBarShown& shown) {
    agree_->setHidden(!shown.decide);
    disagree_->setHidden(!shown.decide);
    remove_->setHidden(!shown.deleteAndReapply);
    reapply_->setHidden(!shown.deleteAndReapply);
    submitDraft_->setHidden(!shown.draft);
    deleteDraft_->setHidden(!shown.draft);
    // Set on every call, so the title also changes back when another record is shown.
    deleteDraft_->setTitle(shown.recalled ? "删除" : "删除草稿");
}

void showBarStep(ios::Button& right, std::initializer_list<IosBarStep> steps) {
    // List order is priority: the first shown step wins, and with none the button stays as it was.
    for (const auto& s : steps) {
        if (!s.shown) continue;
        right.setTitle(s.title);
        right.addTarget(s.step);
        return;
    }
}

}  // namespace vm::common::approval
