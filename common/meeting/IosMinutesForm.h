#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/ios/ModalTextEditor.h"
#include "common/ios/PickerSheets.h"
#include "common/meeting/MinutesRecord.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"

namespace vm::common::meeting {

// How one iOS minutes form differs from the other: the new form (10029) shows hints and
// tests the recipients row's names first; the draft form of the detail (10030) shows none,
// tests the recipients' id list and writes its values in a larger font.
struct IosMinutesFormLook {
    bool hints = true;
    double valueSize = 14;
    bool recipientsByIdList = false;
    const char* noRecipients = "发送到不能为空！";
};

// The plugin's pictures the form shows: "arrows.png" at the right of the picked rows and the
// date row, "addHost.png" beside the host and participants.
struct IosMinutesFormImages {
    ios::ImagePtr arrow;
    ios::ImagePtr addPerson;
};

// The iOS minutes form that the new minutes form and the detail's draft form share: the ten
// rows in a scroll container (recipients, topic, date and time, place, host, recorder,
// participants, absentees, summary, decision) with their tap handlers, the keyboard moves,
// the member picks (pending pick checkNumber: 1 recorder, 2 recipients, 3 participants, 4
// absentees), the summary and decision editors, the date sheets on both iOS version paths,
// the publish checks, the fields of the publish request and the completion of every request.
// The record being written is detailData; the picks, sheets and editors write into it.
//
// A screen derives from it, builds it in viewDidLoad with buildForm, and names its redraws
// (textsChanged, momentChanged), its editors and its date picker; its button handlers call
// publishChecksPass and minutesFields.
class IosMinutesForm : public ios::FunctionDetailEmptyController, public ios::SelectCompanyMemberDelegate {
public:
    // The record of the minutes on the form.
    Json detailData = Json::object();
    // The row the next multiple-choice pick fills.
    int checkNumber = 1;
    // The recipients' id list as the last pick (or the drawn record) set it.
    std::string checkSendId;

    // Row handlers.
    void onAddSendUserTapClicked();
    void onAddMeetingTopicClicked();
    void onAddAddressClicked();
    void onHostNameClicked();
    void onAddHostClicked();
    void onAddRecordClicked();
    void onAddAttendClicked();
    void onAddAbsentClicked();
    void onAddSummaryClicked();
    void onAddDecisionClicked();
    void onSelectDateTapClickedIOS8();
    void onSelectTimeTapClickedIOS8();
    void onSelectDateTapClicked();
    void onSelectTimeTapClicked();
    void onDismissKeyBord();

    // Results of the member picker and the date sheet.
    void memberCheckedSelectedEx(const Json& records) override;
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void didDateSelected(long long seconds);

    // An editor's text for "meetingSummary" or "meetingDecision", then textsChanged.
    void storeText(const std::string& key, const std::string& text);

    // "确定" of the publish confirmation.
    virtual void onDoConfirmSendClick() = 0;
    // Every request of the form ends here: on success the screen closes and "companymeeting"
    // is posted.
    void confirmRequestFinished_request(bool finished, ios::FormRequest& request) override;

protected:
    // Builds the rows into a new scroll container over the screen area and returns it; a tap
    // on the participants text area calls onParticipantsText (the screen's handler, which
    // calls participantsTapped).
    ios::ScrollViewPtr buildForm(const IosMinutesFormLook& look, const IosMinutesFormImages& images,
                                 std::function<void()> onParticipantsText);

    // The redraws a screen runs after an editor (the summary and decision rows) and after a
    // date or time (the date row).
    virtual void textsChanged() = 0;
    virtual void momentChanged() = 0;
    virtual std::shared_ptr<common::ModalTextEditor> makeSummaryEditor() = 0;
    virtual std::shared_ptr<common::ModalTextEditor> makeDecisionEditor() = 0;
    virtual std::shared_ptr<common::DatePickerSheet> makeDatePicker() = 0;

    // The participants text area takes the keyboard (its tap handler).
    void participantsTapped();

    // Draws the summary and decision from the record with their growth and the decision hint.
    void showTexts();
    // Draws the date, weekday and time of the record's "time".
    void showMoment();
    // The names of a picked row (recipients, recorder, absentees); the recipients' hint follows.
    void showNames(Role role, const std::string& names);
    // Text areas of the typed rows.
    void setTypedText(Role role, const std::string& text);
    void setTopic(const std::string& text);
    void setAddress(const std::string& text);

    // The publish checks in order: the first that fails shows its alert.
    bool publishChecksPass();
    // The publish or draft fields from the record and the rows.
    std::vector<PostField> minutesFields(bool draft, const std::optional<std::string>& itemId = std::nullopt);

    ios::ScrollView* form() const { return scroll_.get(); }

private:
    ios::ViewPtr addRow(int index, const std::string& caption);
    ios::TextViewPtr addTextArea(ios::View& row, double width, std::function<void()> onTap);
    ios::LabelPtr addHint(ios::View& row, ios::Rect frame, const char* text);
    void openPick(int number, const Json& pretick, bool dismissFirst);
    void moveFormUp(double aboveTop);
    void refreshHints();
    long long moment() const;

    IosMinutesFormLook look_;
    double viewHeight_ = 0;
    ios::ScrollViewPtr scroll_;
    ios::LabelPtr recipients_, recorder_, absentees_, date_, weekday_, time_, summary_, decision_;
    ios::TextViewPtr topic_, address_, host_, participants_;
    ios::ViewPtr summaryRow_, decisionRow_, decisionLine_;
    ios::LabelPtr recipientsHint_, topicHint_, hostHint_, participantsHint_, decisionHint_;
};

}  // namespace vm::common::meeting
