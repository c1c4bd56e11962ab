#pragma once

#include <functional>

#include "common/approval/DetailControls.h"
#include "host/ios/Button.h"
#include "host/ios/VMViewController.h"

namespace vm::common::approval {

// The step buttons of an iOS approval detail: the action bar's three pairs, one pair shown at
// a time ("同意" / "不同意" of an approver, "删除" / "重新申请" of a refused request, "提交申请"
// / "删除草稿" of the draft page; the left one blue 44A0E5 or red E13C3C as its step), and the
// title-bar button of recall or archive. A sibling detail builds them in viewDidLoad with its
// handlers and shows the viewer's at every redraw, from its controls table:
//     steps_.build(*this, kBar, {.agree = [this] { onVacationSavaDataClick(); }, ...});
//     steps_.show(*this, approval::shownSteps(controls_), applystatus);
struct IosStepActions {
    std::function<void()> agree, disagree;            // the approver's
    std::function<void()> remove, reapply;            // a refused request's
    std::function<void()> submitDraft, deleteDraft;   // the draft page's
    std::function<void()> recall, archive, copyToArchive;   // the title bar's
};

// Which of them the viewer gets.
struct IosShownSteps {
    bool decide = false;
    bool deleteAndReapply = false;
    bool draftButtons = false;
    bool recall = false;
    bool archive = false;         // as the proposer
    bool copyToArchive = false;   // as a copy-to person
};

// The steps of a detail's controls, where its control enumeration names them Decide,
// DeleteAndReapply, DraftButtons, Recall, Archive and CopyToArchive.
template <class Control>
IosShownSteps shownSteps(const Controls<Control>& controls) {
    return {.decide = controls.has(Control::Decide),
            .deleteAndReapply = controls.has(Control::DeleteAndReapply),
            .draftButtons = controls.has(Control::DraftButtons),
            .recall = controls.has(Control::Recall),
            .archive = controls.has(Control::Archive),
            .copyToArchive = controls.has(Control::CopyToArchive)};
}

class IosDetailSteps {
public:
    // Adds the action bar's buttons (hidden), `barHeight` high along the screen's bottom.
    void build(ios::VMViewController& screen, double barHeight, IosStepActions actions);
    // Shows the viewer's buttons and hides the others; the draft page's delete reads "删除" for
    // a recalled request (status 5), "删除草稿" for a draft. The title bar gets a new right
    // button at each call, titled "撤回" or "归档" (recall first, then the proposer's archive,
    // then the copy-to person's) where one applies and left blank otherwise.
    void show(ios::VMViewController& screen, const IosShownSteps& shown, int status);

private:
    IosStepActions actions_;
    ios::ButtonPtr agree_, disagree_, remove_, reapply_, submitDraft_, deleteDraft_;
};

}  // namespace vm::common::approval
