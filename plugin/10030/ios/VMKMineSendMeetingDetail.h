#pragma once

#include "common/meeting/IosMinutesForm.h"
#include "host/ios/Button.h"
#include "host/ios/Label.h"
#include "host/ios/ScrollView.h"

namespace plugin_10030 {

// The detail of one set of meeting minutes: the reading panel, with "归档" in the navigation
// bar on published minutes of tab 0 and on minutes of tab 1, or, for the user's own draft of
// tab 0, the draft form with "删除" and "发布". Both views are built with the screen; the
// drawn record chooses one by its tab ("pcatid") and published state.
class VMKMineSendMeetingDetail : public vm::common::meeting::IosMinutesForm {
public:
    void init() override;
    void setPcatid(const vm::Json& value) override;
    void viewDidLoad() override;
    void updateDataViews() override;

    // The view choice and the reading panel; the draft form's recipients, topic and place;
    // its summary and decision; its host, recorder, participants and absentees; its date row.
    void applyData();
    void applyData1();
    void applyData2();
    void applyData3();
    void applyData4();

    void onAttendClicked();
    void onPigeonholeClick();
    void onPigeonhole1Click();
    void onDeleteClick();
    void doneDeleteVacationDraft();
    void onSendApproveClick();
    void onDoConfirmSendClick() override;

    // The screen's list tab: the opener's until a record is drawn, then the record's.
    int pcatid = 0;

protected:
    void textsChanged() override { applyData2(); }
    void momentChanged() override { applyData4(); }
    std::shared_ptr<vm::common::ModalTextEditor> makeSummaryEditor() override;
    std::shared_ptr<vm::common::ModalTextEditor> makeDecisionEditor() override;
    std::shared_ptr<vm::common::DatePickerSheet> makeDatePicker() override;

private:
    void buildReadingPanel();
    void layoutReadingPanel();
    void archive();
    std::string itemIdText() const;

    vm::ios::ScrollViewPtr reading_, draft_;
    vm::ios::ButtonPtr deleteButton_, sendButton_;
    // The reading panel's rows (panel and value), top to bottom.
    struct ReadingRow {
        vm::ios::ViewPtr panel;
        vm::ios::LabelPtr value;
    };
    std::vector<ReadingRow> rows_;
    vm::ios::LabelPtr date_, weekday_, time_;
};

}  // namespace plugin_10030
