#pragma once

#include "common/meeting/IosMinutesForm.h"

namespace plugin_10029 {

// The new minutes form: recipients, topic, date and time, place, host, recorder, participants,
// absentees, summary and decision, then "发布" (checked and confirmed) or "保存草稿" (only
// confirmed). It always starts as new, empty minutes at the present moment.
class VMKNewMeetingView : public vm::common::meeting::IosMinutesForm {
public:
    void init() override;
    void viewDidLoad() override;

    // The redraws: the summary and decision rows, the typed texts, the date row.
    void applyData();
    void applyData1();
    void applyData2();

    void onAttendNameClicked();
    void onSendApproveClick();
    void onSaveDraftsClick();
    void onDoConfirmSendClick() override;
    void onDoConfirmSaveDraftsClick();

protected:
    void textsChanged() override { applyData(); }
    void momentChanged() override { applyData2(); }
    std::shared_ptr<vm::common::ModalTextEditor> makeSummaryEditor() override;
    std::shared_ptr<vm::common::ModalTextEditor> makeDecisionEditor() override;
    std::shared_ptr<vm::common::DatePickerSheet> makeDatePicker() override;
};

}  // namespace plugin_10029
