/*
 * Runs the form for writing a new service trace. A tap on a row opens an editor, picker or sheet;
 * the answer goes into detailData or the people and pictures helpers, and a refresh then copies it
 * to the widgets. Sending and saving a draft each pass through a confirmation and meet in
 * upload(), but only sending is checked first. The upload takes the name and description from the
 * widgets, and the deadline and the people from detailData, so a change must reach the right one
 * of the two.
 */
#include "ios/newCompanyServiceTraceView.h"

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/approval/ApproverRows.h"
#include "common/ios/ConfirmAlertView.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/PickerSheets.h"
#include "common/ios/Sheets.h"
#include "common/servicetrace/IosTraceUpload.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKNewServiceContentEdit.h"
#include "ios/VMKServiceOverDatePicker.h"
#include "ios/VMServiceDelImgAlertView.h"
#include "ios/VMServiceSaveDraftsAlertView.h"
#include "ios/VMServiceSendAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace trace = vm::common::servicetrace;

namespace plugin_10053 {

namespace {
constexpr double kRow = 50;
constexpr double kButtonHeight = 50;
}  // namespace

void newCompanyServiceTraceView::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kServiceTrace);
}

void newCompanyServiceTraceView::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    hostSheet_ = common::usesHostSheet();
    const double w = vmViewWidth();
    // Leaves the lowest 50 points of the view free for the send and draft buttons added further
    // down.
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight() - kButtonHeight});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    view()->addSubview(scroll_);
    form_.build(*scroll_, w,
                {[this] { onServiceNameTapClicked(); }, [this] { onServiceDescriptionTapClicked(); },
                 [this] { hostSheet_ ? onSelectOverDateTapClickedIOS8() : onSelectOverDateTapClicked(); },
                 [this] { hostSheet_ ? onSelectOverTimeTapClickedIOS8() : onSelectOverTimeTapClicked(); },
                 [this] { onAddNewManagerTappClicked(); }, [this] { onAddAssistManTapClicked(); }},
                VMPlugin::pluginImage("rightImg.png"));
    people.setLook(approval::ApproverRowLook{"负责人", VMPlugin::pluginImage("delete.png"), 0, w, kRow, kRow});
    people.place(scroll_.get(), form_.managerTop);
    people.onDeleteApproverTapClicked = [this] { onDeleteApproverTapClicked(); };
    pictures.onDeleteImgClicked = [this](int i) { onDeleteImgClicked(i); };
    pictures.build(*this, *scroll_, form_.picturesTop, w,
                   {VMPlugin::pluginImage("addImage.png"), VMPlugin::pluginImage("delImg.png")},
                   [this](const View* sender) { onAddPhotoClicked(sender); });
    // Needs pictures.build() first, since the content height counts the picture strip. With
    // picturesTop 400 and a strip of 80 it comes to 400 + 80 + 50 = 530.
    layoutForm();

    common::addSendDraftBar(*this, kButtonHeight, "发起服务", [this] { onSendApproveClick(); }, [this] { onSaveDraftsClick(); });

    // Always a new trace: the form starts at the present, with nobody chosen.
    detailData = vm::Json{{"endTime", common::now()}, {"CC", ""}, {"mainUser", ""}};
    // The record just assigned replaces the old one whole and has neither "title" nor "CCName", so
    // this refresh works on absent keys.
    applyData();
    applyData2();
}

void newCompanyServiceTraceView::layoutForm() {
    scroll_->setContentSize(Size{vmViewWidth(), form_.picturesTop + pictures.height() + kRow});
}

// ---- the refreshes

void newCompanyServiceTraceView::applyData() {
    // Overwrites whatever is typed in the name field. No handler here copies typed text into
    // "title", so calling this after the user has typed would lose the name.
    form_.name->setText(stringForKey(detailData, "title"));
    form_.coHandlers->setText(stringForKey(detailData, "CCName"));
}

void newCompanyServiceTraceView::applyData2() { form_.showDeadline(integerForKey(detailData, "endTime")); }

// upload() and the check before sending read the description from the form and not from "explain",
// so a new value counts only once it has been shown.
void newCompanyServiceTraceView::applyData3() { form_.showExplain(stringForKey(detailData, "explain")); }

// ---- name, description and deadline

void newCompanyServiceTraceView::onServiceNameTapClicked() {
    // On a view lower than 504 the scroll area gets a fixed height of 560 while the name is
    // edited. A view of 416 goes from 366 to 560, and dismissKeyBoard() brings it back to 366.
    if (vmViewHeight() < 504) scroll_->setFrame(Rect{0, topY(), vmViewWidth(), 560});
    form_.startNameEditing([this] { dismissKeyBoard(); });
}

void newCompanyServiceTraceView::dismissKeyBoard() {
    scroll_->setFrame(Rect{0, topY(), vmViewWidth(), vmViewHeight() - kButtonHeight});
    form_.name->resignFirstResponder();
}

void newCompanyServiceTraceView::onServiceDescriptionTapClicked() {
    auto editor = std::make_shared<VMKNewServiceContentEdit>();
    editor->init();
    // Editing starts from the stored description, so this has to be set before the editor is
    // presented.
    editor->contentText = stringForKey(detailData, "explain");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

void newCompanyServiceTraceView::openDeadlineChooser(int mode) {
    // Both modes start from the same "endTime", and the answer replaces it whole through
    // didOverDateSelected(). The sheet is held in a member so that it outlives this call; the next
    // opening replaces it.
    sheet_ = trace::IosTraceForm::chooseDeadline(
        this, integerForKey(detailData, "endTime"), mode, hostSheet_,
        [] { return std::make_shared<VMKServiceOverDatePicker>(); }, [this](long long s) { didOverDateSelected(s); });
}

// Mode 1 is the date and 0 the time. Both pairs of handlers do the same work; the difference
// between the sheets comes from hostSheet_, passed on in openDeadlineChooser().
void newCompanyServiceTraceView::onSelectOverDateTapClickedIOS8() { openDeadlineChooser(1); }
void newCompanyServiceTraceView::onSelectOverTimeTapClickedIOS8() { openDeadlineChooser(0); }
void newCompanyServiceTraceView::onSelectOverDateTapClicked() { openDeadlineChooser(1); }
void newCompanyServiceTraceView::onSelectOverTimeTapClicked() { openDeadlineChooser(0); }

void newCompanyServiceTraceView::didOverDateSelected(long long seconds) {
    detailData["endTime"] = seconds;
    applyData2();
}

// ---- the person in charge and the co-handlers

void newCompanyServiceTraceView::onAddNewManagerTappClicked() { common::openMemberPicker(*this, *this, false); }

void newCompanyServiceTraceView::memberSelected_userName_nickName(const std::string& userId, const std::string&,
                                                                  const std::string& nickName) {
    dismissModalViewControllerAnimated(true);
    // A returned text means the pick was refused. The early return then leaves the rows as they
    // were, and the picker is already closed when the alert comes up.
    if (auto refusal = people.pickManager(userId, nickName)) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    rebuildApproverListView();
}

void newCompanyServiceTraceView::rebuildApproverListView() {
    // detailData goes along because upload() posts "mainUser" from it, and no line here assigns
    // that key after viewDidLoad().
    people.rebuildApproverListView(detailData);
    // The add row shows only while nobody is in charge, which keeps the form to one person. The
    // same count goes into the check before sending.
    form_.showAddManager(people.cc == 0);
}

void newCompanyServiceTraceView::onDeleteApproverTapClicked() {
    // The removal comes before the rebuild, which reads the count to decide whether the add row
    // returns.
    people.removeManager();
    rebuildApproverListView();
}

void newCompanyServiceTraceView::onAddAssistManTapClicked() {
    common::openMemberPicker(*this, *this, true, objectForKey(detailData, "CC"));
}

void newCompanyServiceTraceView::memberCheckedSelectedEx(const vm::Json& records) {
    dismissModalViewControllerAnimated(true);
    // No refresh follows a success, because the record and the label to update are both handed to
    // this call.
    if (auto refusal = people.chooseCoHandlers(records, detailData, *form_.coHandlers))
        showAlert_alertText(common::kNoticeTitle, *refusal);
}

// ---- pictures

void newCompanyServiceTraceView::onAddPhotoClicked(const View* sender) { addImageButtonPressed(sender); }

void newCompanyServiceTraceView::imageSelected(const std::string& filePath) { pictures.imageSelected(filePath); }

void newCompanyServiceTraceView::onDeleteImgClicked(int position) {
    // The confirmation answers later through onDoConfirmDelImgClick(), which takes no argument, so
    // the position waits here. Each new tap overwrites it.
    pendingPicture_ = position;
    common::askConfirmation<VMServiceDelImgAlertView>(this);
}

void newCompanyServiceTraceView::onDoConfirmDelImgClick() { pictures.removeNew(pendingPicture_); }

// ---- submitting and saving

void newCompanyServiceTraceView::onSendApproveClick() {
    // Stops at the first problem found, so the user sees one notice at a time and no confirmation
    // until the form passes.
    if (auto problem = trace::IosTraceForm::firstProblem(form_.name->text(), form_.explain->text(), people.cc)) {
        showAlert_alertText(common::kNoticeTitle, *problem);
        return;
    }
    common::askConfirmation<VMServiceSendAlertView>(this);
}

// Skips the check made for sending, so a draft may be saved while the form is incomplete.
void newCompanyServiceTraceView::onSaveDraftsClick() { common::askConfirmation<VMServiceSaveDraftsAlertView>(this); }

void newCompanyServiceTraceView::onDoConfirmSendClick() { upload(false); }
void newCompanyServiceTraceView::onDoConfirmSaveDraftsClick() { upload(true); }

void newCompanyServiceTraceView::upload(bool draft) {
    std::vector<common::PostField> fields{{"explain", form_.explain->text()},
                                          {"endTime", stringForKey(detailData, "endTime")},
                                          {"mainUser", stringForKey(detailData, "mainUser")},
                                          {"CC", common::postedIdList(stringForKey(detailData, "CC"))}};
    // Only a draft carries a status; a sent trace posts just the four fields above, without the
    // key.
    if (draft) fields.push_back({"status", "0"});
    // Keeps the uploader in a member so that it lives on after this call, until
    // uploadFinished_boardId_pid_finished() reports the result.
    uploader_ = trace::startIosTraceUpload(*this, *this, form_.name->text(), pictures.imageArray, fields);
}

void newCompanyServiceTraceView::uploadFinished_boardId_pid_finished(VMChatInputUploader& uploader, long long, long long,
                                                                     bool finished) {
    trace::finishIosTraceUpload(*this, uploader, finished);
}

}  // namespace plugin_10053
