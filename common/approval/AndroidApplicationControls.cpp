/*
 * Builds the rows of an application detail once, then switches them and the title bar step by the
 * control set of each load. build has to come first, since show and fill use the widgets and
 * pointers it stores. show keeps the control set in shown_, which the dialog callbacks read when
 * the user answers rather than when the question opened. Taps on the two people values go to the
 * additions object, which show allows or blocks and fill resets.
 */
#include "common/approval/AndroidApplicationControls.h"

#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/AndroidTextEntryDialog.h"

namespace vm::common::approval {

using namespace vm::android;

namespace {
// A value of the record's people: nothing for "null", the names with blanks for commas.
std::string peopleText(const JSONObject& r, const char* key) {
    // Only the exact text "null" is emptied; "A,B" goes on to blanksForCommas.
    std::string names = r.getString(key);
    return names == "null" ? std::string() : blanksForCommas(names);
}
}  // namespace

void AndroidApplicationControls::build(Activity* act, ColumnView* view, AndroidApprovalAdditions* additions,
                                       ApplicationControlTexts texts, DrawablePtr chevron, ApplicationSteps steps,
                                       std::function<void()> installAdditionFilter) {
    act_ = act;
    view_ = view;
    additions_ = additions;
    texts_ = std::move(texts);
    chevron_ = std::move(chevron);
    // setCompoundDrawables draws a picture at the bounds it already has, so the size must be set
    // before show uses it.
    if (chevron_) chevron_->setBounds(0, 0, getDpValue(act, 8), getDpValue(act, 14));
    steps_ = std::move(steps);

    approverRow_ = captionRow(act, texts_.approverCaption, approverValue_, &approverCaption_);
    copyToRow_ = captionRow(act, texts_.copyToCaption, copyToValue_, &copyToCaption_);
    // The tap handlers stay attached for every viewer; show passes the permission on through
    // setAllowed.
    onClick(*approverValue_, [this, installAdditionFilter] { additions_->pickApprover(installAdditionFilter); });
    onClick(*copyToValue_, [this, installAdditionFilter] { additions_->pickCopyTo(installAdditionFilter); });

    agreeRow_ = buttonRow(weightedButton(texts_.agree, [this] { askDecision(true); }),
                          weightedButton(texts_.disagree, [this] { askDecision(false); }));
    agreeRow_->setVisibility(GONE);
    reapplyDeleteRow_ = buttonRow(weightedButton(texts_.reapply, [this] { steps_.reapply(); }),
                                  weightedButton(texts_.remove, [this] { steps_.remove(); }));
    reapplyDeleteRow_->setVisibility(GONE);
}

void AndroidApplicationControls::show(const Controls<ApplicationControl>& controls) {
    using Control = ApplicationControl;
    shown_ = controls;
    // Hidden first, since a load that offers neither step would otherwise keep the button of the
    // load before.
    view_->getTitleBar()->right()->setVisibility(GONE);
    if (controls.has(Control::Recall))
        showTitleBarStep(*view_, texts_.recall, [this] { ask(texts_.recallQuestion, Control::Recall, steps_.recall); });
    if (controls.has(Control::Archive))
        showTitleBarStep(*view_, texts_.archive, [this] { ask(texts_.archiveQuestion, Control::Archive, steps_.archive); });
    bool approver = controls.has(Control::Decide);
    agreeRow_->setVisibility(approver ? VISIBLE : GONE);
    additions_->setAllowed(approver);
    // A null drawable clears the picture, so a viewer who loses Decide on a reload loses the
    // chevron on both values too.
    DrawablePtr chevron = approver ? chevron_ : nullptr;
    approverValue_->setCompoundDrawables(nullptr, nullptr, chevron, nullptr);
    copyToValue_->setCompoundDrawables(nullptr, nullptr, chevron, nullptr);
    bool wide = controls.has(Control::WideAdditionCaptions);
    approverCaption_->setText(wide ? texts_.wideApproverCaption : texts_.approverCaption);
    copyToCaption_->setText(wide ? texts_.wideCopyToCaption : texts_.copyToCaption);
    reapplyDeleteRow_->setVisibility(controls.has(Control::ReapplyAndDelete) ? VISIBLE : GONE);
}

void AndroidApplicationControls::ask(const std::string& question, ApplicationControl step,
                                     const std::function<void()>& run) {
    showConfirmDialog(question, [this, step, run] {
        // An empty step function is skipped as well, so a feature may leave recall or archive
        // unset.
        if (shown_.has(step) && run) run();
    });
}

void AndroidApplicationControls::askDecision(bool agree) {
    // One dialog serves both answers: agree picks the question and is captured by value, so it
    // reaches decide together with the typed opinion.
    showTextEntryDialog(agree ? texts_.agreeQuestion : texts_.disagreeQuestion, texts_.opinionHint,
                        [this, agree](const std::string& opinion) {
                            if (shown_.has(ApplicationControl::Decide)) steps_.decide(agree, opinion);
                        });
}

void AndroidApplicationControls::fill(const JSONObject& r, AndroidApproverRows* slots, const std::string& copyToIds,
                                      long long proposerId, long long loginUserId) {
    approverValue_->setText(peopleText(r, "approverName"));
    copyToValue_->setText(peopleText(r, "CCName"));
    // The additions get plain pointers to the two values, which this object's members hold, so it
    // must outlive their use.
    additions_->reset(slots, approverValue_.get(), copyToValue_.get(), copyToIds, proposerId, loginUserId);
}

}  // namespace vm::common::approval
