#pragma once

#include <functional>

#include "host/ios/Button.h"
#include "host/ios/View.h"

namespace vm::common::approval {

// What the buttons of the action bar call.
struct IosActionBarSteps {
    std::function<void()> agree, disagree;          // "同意", "不同意"
    std::function<void()> remove, reapply;          // "删除", "重新申请" of a rejected request
    std::function<void()> submitDraft, deleteDraft; // "提交申请", "删除草稿" / "删除" of the draft page
};

// Which pairs of the action bar a viewer gets; a recalled request's draft delete button reads
// "删除", a draft's "删除草稿".
struct IosActionBarShown {
    bool decide = false;
    bool deleteAndReapply = false;
    bool draft = false;
    bool recalled = false;
};

// The action bar of an iOS approval detail: three pairs of half-width buttons that share one
// place at the bottom of the screen, over the scrolling record ("同意" | "不同意", "删除" |
// "重新申请", "提交申请" | the draft's delete button), at most one pair visible.
//
// A sibling detail builds it in viewDidLoad into its own view, 3 points below the top of its
// bar, and shows the pairs of the viewer's controls at every application of a record:
//     bar_.build(*view(), topY() + vmViewHeight() - kBar + 3, vmViewWidth(), {...handlers...});
//     bar_.show({.decide = ..., .deleteAndReapply = ..., .draft = ..., .recalled = status == 5});
class IosActionBar {
public:
    void build(ios::View& into, double y, double width, IosActionBarSteps steps);
    void show(const IosActionBarShown& shown);

private:
    ios::ButtonPtr agree_, disagree_, remove_, reapply_, submitDraft_, deleteDraft_;
};

// One step the navigation bar's right button can carry.
struct IosBarStep {
    bool shown;
    const char* title;
    std::function<void()> step;
};

// Titles the right button with the first shown step and attaches it; with none shown the button
// keeps no title and no action.
void showBarStep(ios::Button& right, std::initializer_list<IosBarStep> steps);

}  // namespace vm::common::approval
