#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "common/approval/ApproverRows.h"
#include "common/ios/ModalTextEditor.h"
#include "common/ios/PickerSheets.h"
#include "common/trip/TripTexts.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"

namespace plugin_10033 {

// What a screen that shows the business trip form shows otherwise: the new request form
// fills it with the defaults; the detail's draft page (compiled in from this folder) with its
// own captions and rules.
struct IosTripFormLook {
    std::string startCaption = "开始时间";
    std::string backCaption = "结束时间";
    // A stored duration of "0" shows as an empty field.
    bool zeroDaysEmpty = true;
    // The travellers' and copy-to names show only where the record has their ids.
    bool namesOnlyWithIds = false;
    // The refusals of an approver pick (oneself; a member already in the chain, on the new
    // request form) and of a copy-to pick (oneself among the picked members).
    vm::common::approval::ChainRuleTexts chainRules = vm::common::trip::kIosChainRules;
    vm::common::approval::CopyToRuleTexts copyToRules = vm::common::trip::kIosCopyToRules;
};

// The rows of the iOS business trip form and what they do: the travellers, the reason, the
// start place and destination, the duration with the start and back moments, the borrowed
// money, the work handover, the approver chain with its member rows and the copy-to people,
// on a page that scrolls under the screen's bottom bar. The form keeps its values in the
// screen record (travellers, reason, work handover, moments, chain and copy-to) and in its
// text areas (start place, destination, duration and money); it checks them and lists the
// fields a request posts. The screen owns the bottom bar, the confirmations and the request.
//
// A screen derives from it beside its host base, gives it the record and the screen, and
// makes the editors and pickers of its own classes, which write back through storeText and
// storeMoment:
//     class VMKNewBusinessOfApproveView : public FunctionDetailEmptyController, public IosTripForm
// The detail's draft page compiles this file in (BORROW of plugin/10033/ios/IosTripForm.cpp)
// and passes its differences as the look: its start and back captions, the duration "0" shown
// as it is, the names shown only with their ids, and no refusal of a member already in the
// chain.
class IosTripForm : public vm::ios::SelectCompanyMemberDelegate {
public:
    explicit IosTripForm(IosTripFormLook look = {}) : look_(std::move(look)) {}
    ~IosTripForm() override = default;

    // The screen that shows the form: its sizes, alerts, sheets and modal screens.
    virtual vm::ios::FunctionDetailEmptyController& formScreen() = 0;
    // The record that the form shows and edits.
    virtual vm::Json& screenRecord() = 0;

    // Builds the page over the screen's view at topY, the size of the screen, with the tap
    // handlers of the date and time labels chosen once by the OS version. Returns the page.
    vm::ios::ScrollViewPtr buildForm();
    vm::ios::ScrollViewPtr page() const { return scroll_; }

    // The fills, each from the screen record: the reason (and its hint) and the work
    // handover; the start and back rows; the travellers, copy-to, start place, destination,
    // days and money rows (and the hints of the first four). A missing or null key shows an
    // empty row.
    void showTexts();
    void showMoments();
    void showFields();
    // The approver chain from the record's "approverID" and "approverName", rows rebuilt.
    void loadChain();

    // What the editors and pickers write back: a text, then the texts shown again; a moment,
    // then the moments shown again.
    void storeText(const std::string& key, const std::string& text);
    void storeMoment(const std::string& key, long long seconds);

    // Date and time choosers.
    void onSelectStartDateTapClickedIOS8();
    void onSelectStartTimeTapClickedIOS8();
    void onSelectFinishDateTapClickedIOS8();
    void onSelectFinishTimeTapClickedIOS8();
    void onSelectStartDateTapClicked();
    void onSelectStartTimeTapClicked();
    void onSelectFinishDateTapClicked();
    void onSelectFinishTimeTapClicked();
    void didStartDateSelected(long long seconds);
    void didFinishDateSelected(long long seconds);

    // Text rows: the modal editors, and the fields typed in place with the keyboard toolbar.
    void onReasonContentTapClicked();
    void onWorkCotetTapClicked();
    void onAddStartAdrsTapClicked();
    void onAddDestinationTapClicked();
    void onDaysTextTapClicked();
    void onBorrowMoneyTapClicked();
    void dismissKeyBoard();

    // People.
    void onAddBusinessManTapClicked();
    void onAddApproverTapClicked();
    void onAddCopyManTapClicked();
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void memberCheckedSelectedEx(const vm::Json& records) override;
    void showApproverLabel(int position) { approvers.showApproverLabel(position); }
    void rebuildApproverListView();
    void onDeleteApproverTapClicked(int position);
    // An id list's ids, empty pieces dropped (none for a missing value).
    std::vector<std::string> split_strName_strChar(const vm::Json& value, const std::string& separator) const;

    // The first check of a submission that fails, as its alert text; null when all pass.
    const char* firstFailedCheck() const;
    // The fields a submission (or, with "status" "0" last, a draft) posts, in post order.
    std::vector<vm::common::PostField> postFields(bool draft);

    // The approver chain and its member rows.
    vm::common::approval::ApproverRows approvers;

protected:
    // The screen's own editors and date pickers (below iOS 8) of the form.
    virtual std::shared_ptr<vm::common::ModalTextEditor> makeReasonEditor() = 0;
    virtual std::shared_ptr<vm::common::ModalTextEditor> makeWorkCotetEditor() = 0;
    virtual std::shared_ptr<vm::common::DatePickerSheet> makeStartDatePicker() = 0;
    virtual std::shared_ptr<vm::common::DatePickerSheet> makeFinishDatePicker() = 0;

private:
    enum class Picking { Travellers, CopyTo };
    struct Moment {
        vm::ios::LabelPtr date, time, weekday;
    };
    void bindChoosers(bool hostSheet);
    void showMoment(const char* key, const Moment& row);
    long long momentOf(const char* key);
    void openEditor(const std::shared_ptr<vm::common::ModalTextEditor>& editor, const char* key);
    void beginTyping(vm::ios::TextField& field, vm::ios::Label* hint, double rowTop, bool movesOnTallScreens);
    void placePeopleRows();

    IosTripFormLook look_;
    Picking picking_ = Picking::CopyTo;
    vm::ios::ScrollViewPtr scroll_;
    vm::ios::LabelPtr travellers_, travellersHint_, reason_, reasonHint_, work_;
    vm::ios::TextFieldPtr starting_, destination_, days_, prices_;
    vm::ios::LabelPtr startingHint_, destinationHint_, daysHint_;
    Moment start_, back_;
    vm::ios::ViewPtr addApproverRow_, copyToRow_;
    vm::ios::LabelPtr addApproverCaption_, addApproverHint_, copyToNames_;
};

}  // namespace plugin_10033
