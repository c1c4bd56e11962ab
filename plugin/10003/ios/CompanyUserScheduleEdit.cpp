/*
 * Shows and edits one schedule item as a scrolling column of rows, with detailData as the store
 * that the choosers write to and the requests read from. viewDidLoad builds the rows, then either
 * fills detailData with a new item's defaults or asks for the stored item, which updateDataViews
 * takes over. A chosen value changes detailData and ends in updateViewData, which rewrites the
 * labels and lays out the rows again. editable() combines recordReady_ and readOnly_ and decides
 * whether choosers, saves and deletes have an effect. Add, change and delete go through send() and
 * end in confirmRequestFinished_request.
 */
#include "ios/CompanyUserScheduleEdit.h"

#include <algorithm>

#include "common/ChoiceCode.h"
#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/PickerSheets.h"
#include "common/ios/RequestCompletion.h"
#include "common/ios/Sheets.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/FormRequest.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKDatePicker.h"
#include "ios/VMKDeleteAlertView.h"
#include "ios/VMKEmergentPicker.h"
#include "ios/VMKRemindTimePicker.h"
#include "ios/VMKRemindWayPicker.h"
#include "ios/VMKRepeatPicker.h"
#include "ios/VMKScheduleItemContentEdit.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10003 {

namespace {
constexpr double kRowHeight = 44;
// Starting at x 10 the text ends at 280. A choice row splits the same span into a caption from 10
// to 100 and a value from 100 to 280.
constexpr double kTextWidth = 270;   // the row's text, left of the value image

}  // namespace

void CompanyUserScheduleEdit::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kSchedule);
}

// Has to be called before viewDidLoad, which copies the value into the record of a new item. For
// an existing item the start comes from its record instead.
void CompanyUserScheduleEdit::setBeginTime(long long seconds) { beginTime = seconds; }

// Creates the row at the top of the scroll view; its real position comes from layoutRows. Callers
// add the row to valueRows_ themselves.
ViewPtr CompanyUserScheduleEdit::addRow(std::function<void()> onTap, bool valueImage) {
    auto row = View::create(Rect{0, 0, vmViewWidth(), kRowHeight});
    row->setBackgroundColor(colors::white());
    if (valueImage) {
        auto image = ImageView::create(Rect{vmViewWidth() - 30, 12, 20, 20});
        image->setImage(VMPlugin::pluginImage("logImg.png"));
        row->addSubview(image);
    }
    // The check runs at the time of the tap, so a row built before the record arrives starts to
    // work once it is there.
    row->addTapGesture([this, onTap = std::move(onTap)] {
        if (editable()) onTap();
    });
    scroll_->addSubview(row);
    return row;
}

// Chooses one of the two handlers when the row is built, so hostSheet_ must be set beforehand. The
// row keeps a pointer to the field, which therefore has to outlive the screen, as the constants in
// ScheduleItem.h do.
CompanyUserScheduleEdit::ChoiceRow CompanyUserScheduleEdit::addChoiceRow(const ChoiceField& field,
                                                                        std::function<void()> onIOS8,
                                                                        std::function<void()> below8) {
    // The value label is created after the row because it is added to it.
    ChoiceRow r{&field, addRow(hostSheet_ ? std::move(onIOS8) : std::move(below8)), nullptr};
    common::addLabel(*r.row, Rect{10, 12, 90, 20}, field.iosCaption, 16);
    r.value = common::addLabel(*r.row, Rect{100, 12, kTextWidth - 90, 20}, "", 16);
    valueRows_.push_back(r.row);
    return r;
}

void CompanyUserScheduleEdit::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    // Read before the first row is built, because the rows pick their tap handlers by it.
    hostSheet_ = common::usesHostSheet();
    double w = vmViewWidth();
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    view()->addSubview(scroll_);

    // Both lambdas are wrapped in std::function because the two branches of the conditional need a
    // common type.
    dateRow_ = addRow(hostSheet_ ? std::function<void()>([this] { onSelectDateClickedIOS8(); })
                                 : std::function<void()>([this] { onSelectDateClicked(); }));
    dateLabel_ = common::addLabel(*dateRow_, Rect{10, 12, kTextWidth, 20}, "", 16);
    valueRows_.push_back(dateRow_);
    timeRow_ = addRow(hostSheet_ ? std::function<void()>([this] { onSelectTimeClickedIOS8(); })
                                 : std::function<void()>([this] { onSelectTimeClicked(); }));
    timeLabel_ = common::addLabel(*timeRow_, Rect{10, 12, kTextWidth, 20}, "", 16);
    valueRows_.push_back(timeRow_);
    contentRow_ = addRow([this] { onContentClicked(); });
    contentLabel_ = common::addLabel(*contentRow_, Rect{10, 12, kTextWidth, 20}, "", 16);
    // Zero means no limit on the number of lines; layoutRows then fits the row to the text.
    contentLabel_->setNumberOfLines(0);
    // Lies at the same place as the content label, so it has to be hidden when there is content to
    // show.
    placeholder_ = common::addLabel(*contentRow_, Rect{10, 12, kTextWidth, 20}, "日程说明：", 16);
    placeholder_->setTextColor(colors::lightGray());
    valueRows_.push_back(contentRow_);
    priority_ = addChoiceRow(kPriority, [this] { onPriorityClickedIOS8(); }, [this] { onPriorityClicked(); });

    // Built without addRow and kept out of valueRows_, so the group can be unfolded while the
    // record is loading and on a read-only item.
    advancedRow_ = View::create(Rect{0, 0, w, kRowHeight});
    // Positions are relative to the middle. With a width of 320 the lines run from 10 to 110 and
    // from 210 to 310, the text from 115 to 185 and the image from 187 to 203.
    auto dottedLine = [&](double x) {
        auto line = common::addLabel(*advancedRow_, Rect{x, 12, w / 2 - 60, 20}, kDottedLine, 15);
        line->setTextColor(colors::gray());
        line->setTextAlignment(TextAlignment::Center);
    };
    dottedLine(10);
    auto advancedText = common::addLabel(*advancedRow_, Rect{w / 2 - 45, 12, 70, 20}, "高级选项", 15);
    advancedText->setTextAlignment(TextAlignment::Center);
    advancedImage_ = ImageView::create(Rect{w / 2 + 27, 14, 16, 16});
    advancedRow_->addSubview(advancedImage_);
    dottedLine(w / 2 + 50);
    advancedRow_->addTapGesture([this] { onAdvancedClicked(); });
    scroll_->addSubview(advancedRow_);

    remindWay_ = addChoiceRow(kRemindWay, [this] { onRemindWayClickedIOS8(); }, [this] { onRemindWayClicked(); });
    remindTime_ = addChoiceRow(kRemindTime, [this] { onRemindTimeClickedIOS8(); }, [this] { onRemindTimeClicked(); });
    repeat_ = addChoiceRow(kRepeat, [this] { onRepeatClickedIOS8(); }, [this] { onRepeatClicked(); });
    sharedRow_ = addRow([this] { onSharedUsersClicked(); });
    common::addLabel(*sharedRow_, Rect{10, 12, 90, 20}, "共享用户：", 16);
    sharedLabel_ = common::addLabel(*sharedRow_, Rect{100, 14, kTextWidth - 90, 16}, "", 12);
    sharedLabel_->setNumberOfLines(0);
    valueRows_.push_back(sharedRow_);

    buttonsRow_ = View::create(Rect{0, 0, w, 60});
    // Three gaps of 20 are taken off before halving. A width of 320 gives 130 per button, from 20
    // to 150 and from 170 to 300.
    double bw = (w - 60) / 2;
    leftButton_ = Button::create(Rect{20, 10, bw, 40});
    leftButton_->setBackgroundColor(colorWithHexString("999999"));
    leftButton_->addTarget([this] { onDeleteClicked(); });
    buttonsRow_->addSubview(leftButton_);
    rightButton_ = Button::create(Rect{40 + bw, 10, bw, 40});
    rightButton_->setBackgroundColor(colorWithHexString("3399FF"));
    rightButton_->addTarget([this] { onSaveClicked(); });
    buttonsRow_->addSubview(rightButton_);
    scroll_->addSubview(buttonsRow_);

    // An item id of 0 means a new item. Its record is complete from the start, with code 0 for the
    // first row of each choice, so it can be edited at once.
    if (itemId() == 0) {
        detailData = vm::Json{{"beginTime", beginTime}, {"content", ""},     {"priority", 0},
                              {"remindWay", 0},         {"remindTime", 0},   {"repeat", 0},
                              {"sharedUsers", ""},      {"sharedUsersId", ""}};
        leftButton_->setTitle("取消");
        rightButton_->setTitle("增加");
        recordReady_ = true;
        updateViewData();
    } else {
        leftButton_->setTitle("删除");
        rightButton_->setTitle("确定");
        placeholder_->setHidden(true);
        // Lays out the rows before the record is there; date and time stay blank because
        // recordReady_ is still false.
        updateViewData();
        reloadData(true);
    }
}

// Takes over the loaded item as the screen's record, replacing what detailData held before.
void CompanyUserScheduleEdit::updateDataViews() {
    const vm::Json& record = getItemDetailData();
    // Anything but an object is replaced by an empty one, since keys are written to it next and
    // later by the choosers.
    detailData = record.is_object() ? record : vm::Json::object();
    // The loaded record uses another key for the ids than this screen does. Copying them lets the
    // picker and send() read one key for new and loaded items alike.
    detailData["sharedUsersId"] = stringForKey(record, "sharedUserId");
    // Set before updateViewData, which otherwise would leave date and time blank.
    recordReady_ = true;
    // Only the user who created the item may change or delete it.
    std::string login = stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid");
    if (stringForKey(record, "userid") != login) makeReadOnly();
    updateViewData();
}

// Works in one direction: nothing in this class sets readOnly_ back to false. The flag also stops
// onSaveClicked and confirmDeleteItem, so the rule doesn't depend on the buttons being gone.
void CompanyUserScheduleEdit::makeReadOnly() {
    readOnly_ = true;
    for (auto& row : valueRows_) row->removeTapGesture();
    leftButton_->removeFromParent();
    rightButton_->removeFromParent();
}

// Needs the rows and labels from viewDidLoad. Calling it after each change to detailData keeps the
// screen and the record the same.
void CompanyUserScheduleEdit::updateViewData() {
    long long start = integerForKey(detailData, "beginTime");
    // Without this check an item that is still loading would show a date and time made from a
    // missing start.
    if (recordReady_) {
        dateLabel_->setText(common::formatTime(start, "%Y-%m-%d") + "  " +
                            common::weekdayName(common::weekdayOf(start), vm::sim::Os::Ios));
        timeLabel_->setText(common::formatTime(start, "%H:%M"));
    }
    contentLabel_->setText(stringForKey(detailData, "content"));
    for (ChoiceRow* r : {&priority_, &remindWay_, &remindTime_, &repeat_})
        r->value->setText(common::choiceText(objectForKey(detailData, r->field->key), r->field->rows));
    sharedLabel_->setText(stringForKey(detailData, "sharedUsers"));
    advancedImage_->setImage(VMPlugin::pluginImage(advancedShown_ ? "selectImg.png" : "shrink.png"));
    // Comes last because the heights of the content and shared rows depend on the texts just set.
    layoutRows();
}

// Stacks the rows from top to bottom, with y as the running lower edge. A folded row is hidden and
// takes no height, so the buttons close up to the advanced bar.
void CompanyUserScheduleEdit::layoutRows() {
    double w = vmViewWidth();
    double y = 0;
    auto place = [&](View& row, double height) {
        row.setFrame(Rect{0, y, w, height});
        y += height;
    };
    place(*dateRow_, kRowHeight);
    place(*timeRow_, kRowHeight);
    // A single line counts as at least 20, which with 24 of margin gives the usual 44; a text 60
    // high makes the row 84.
    double contentHeight = std::max(20.0, contentLabel_->textHeight());
    contentLabel_->setFrame(Rect{10, 12, kTextWidth, contentHeight});
    place(*contentRow_, contentHeight + 24);
    place(*priority_.row, kRowHeight);
    place(*advancedRow_, kRowHeight);
    for (ChoiceRow* r : {&remindWay_, &remindTime_, &repeat_}) {
        r->row->setHidden(!advancedShown_);
        if (advancedShown_) place(*r->row, kRowHeight);
    }
    sharedRow_->setHidden(!advancedShown_);
    if (advancedShown_) {
        double namesHeight = std::max(16.0, sharedLabel_->textHeight());
        sharedLabel_->setFrame(Rect{100, 14, kTextWidth - 90, namesHeight});
        // Names up to 16 high keep the row at 44, while names 40 high need 68.
        place(*sharedRow_, std::max(kRowHeight, namesHeight + 28));
    }
    place(*buttonsRow_, 60);
    // y is now the full height. With a one-line content that is 5 x 44 + 60 = 280 folded, and 4 x
    // 44 more, or 456, unfolded with short names.
    scroll_->setContentSize(Size{w, y});
}

// ---- choosers

void CompanyUserScheduleEdit::onSelectDateClickedIOS8() {
    // The date row passes 1 and the time row 0, but both hand over the whole start and get a whole
    // moment back, so one handler serves both. The sheet is kept in actionSheet_.
    actionSheet_ = common::presentDateSheet(this, 1, integerForKey(detailData, "beginTime"),
                                            [this](long long s) { didDateSelected(s); });
}

void CompanyUserScheduleEdit::onSelectTimeClickedIOS8() {
    actionSheet_ = common::presentDateSheet(this, 0, integerForKey(detailData, "beginTime"),
                                            [this](long long s) { didDateSelected(s); });
}

void CompanyUserScheduleEdit::onSelectDateClicked() {
    // The plugin's own picker gets this screen instead of a callback, again with 1 for the date
    // and 0 for the time.
    common::DatePickerSheet::present(std::make_shared<VMKDatePicker>(), this, 1, integerForKey(detailData, "beginTime"));
}

void CompanyUserScheduleEdit::onSelectTimeClicked() {
    common::DatePickerSheet::present(std::make_shared<VMKDatePicker>(), this, 0, integerForKey(detailData, "beginTime"));
}

// Replaces the whole start, so the redraw refreshes the date, the weekday and the time together.
void CompanyUserScheduleEdit::didDateSelected(long long seconds) {
    detailData["beginTime"] = seconds;
    updateViewData();
}

// Hands the field's present value to the sheet along with its rows. The handler receives the
// chosen row, which storeCode then keeps as the code.
void CompanyUserScheduleEdit::openChoiceSheet(const ChoiceField& field, std::function<void(long long)> handler) {
    actionSheet_ = common::presentChoiceSheet(this, field.rows, objectForKey(detailData, field.key), std::move(handler));
}

// Rows are in code order, so the row number is the code. Row 2 of kRemindTime is stored as 2 and
// shown as "提前30分钟".
void CompanyUserScheduleEdit::storeCode(const ChoiceField& field, long long row) {
    detailData[field.key] = row;
    updateViewData();
}

void CompanyUserScheduleEdit::onPriorityClickedIOS8() {
    openChoiceSheet(kPriority, [this](long long row) { onPrioritySelected(row); });
}
void CompanyUserScheduleEdit::onRemindWayClickedIOS8() {
    openChoiceSheet(kRemindWay, [this](long long row) { onRemindWaySelected(row); });
}
void CompanyUserScheduleEdit::onRemindTimeClickedIOS8() {
    openChoiceSheet(kRemindTime, [this](long long row) { onRemindTimeSelected(row); });
}
void CompanyUserScheduleEdit::onRepeatClickedIOS8() {
    openChoiceSheet(kRepeat, [this](long long row) { onRepeatSelected(row); });
}

// The callbacks of the host's sheets end in these four handlers, each of which binds a row number
// to its own field.
void CompanyUserScheduleEdit::onPrioritySelected(long long row) { storeCode(kPriority, row); }
void CompanyUserScheduleEdit::onRemindWaySelected(long long row) { storeCode(kRemindWay, row); }
void CompanyUserScheduleEdit::onRemindTimeSelected(long long row) { storeCode(kRemindTime, row); }
void CompanyUserScheduleEdit::onRepeatSelected(long long row) { storeCode(kRepeat, row); }

// Unlike the host's sheet, this one gets a title, and its rows come from the picker object, so
// picker and field must belong together.
void CompanyUserScheduleEdit::openPickerSheet(const std::shared_ptr<common::ListPickerSheet>& picker,
                                              const ChoiceField& field) {
    common::ListPickerSheet::present(picker, this, field.iosSheetTitle, objectForKey(detailData, field.key));
}

void CompanyUserScheduleEdit::onPriorityClicked() { openPickerSheet(std::make_shared<VMKEmergentPicker>(), kPriority); }
void CompanyUserScheduleEdit::onRemindWayClicked() { openPickerSheet(std::make_shared<VMKRemindWayPicker>(), kRemindWay); }
void CompanyUserScheduleEdit::onRemindTimeClicked() {
    openPickerSheet(std::make_shared<VMKRemindTimePicker>(), kRemindTime);
}
void CompanyUserScheduleEdit::onRepeatClicked() { openPickerSheet(std::make_shared<VMKRepeatPicker>(), kRepeat); }

// Hides the placeholder as soon as the row is tapped. The editor starts with the present content
// and is given this screen as its controller.
void CompanyUserScheduleEdit::onContentClicked() {
    placeholder_->setHidden(true);
    auto editor = std::make_shared<VMKScheduleItemContentEdit>();
    editor->init();
    editor->contentText = stringForKey(detailData, "content");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

// This screen is passed twice, as the one that presents the picker and as the delegate that gets
// the answer in memberCheckedSelectedEx. The present ids go along with it.
void CompanyUserScheduleEdit::onSharedUsersClicked() {
    common::openMemberPicker(*this, *this, true, objectForKey(detailData, "sharedUsersId"));
}

// Closes the picker and replaces ids and names together: the ids are what send() posts, the names
// are what the row shows.
void CompanyUserScheduleEdit::memberCheckedSelectedEx(const vm::Json& records) {
    dismissModalViewControllerAnimated(true);
    common::MemberSelection selection = common::memberSelection(records);
    detailData["sharedUsersId"] = selection.ids;
    detailData["sharedUsers"] = selection.names;
    updateViewData();
}

// Has no editable() check, because folding changes the view and not the record. The redraw swaps
// the image and moves the rows.
void CompanyUserScheduleEdit::onAdvancedClicked() {
    advancedShown_ = !advancedShown_;
    updateViewData();
}

// ---- save and delete

long long CompanyUserScheduleEdit::recordItemId() const {
    // The record's id, as an integer; a record without a usable one (a whole number above 0)
    // stands for the item opened.
    vm::Json id = objectForKey(detailData, "itemid");
    // Text is tested before it is converted. 15 and "15" both give 15, while 0, "abc" or a value
    // that is neither number nor text gives itemId().
    bool whole = id.is_number() || (id.is_string() && common::isInteger(id.get<std::string>()));
    return whole && integerValue(id) > 0 ? integerValue(id) : itemId();
}

// The function and the item id travel in the query, the fields in the body. A delete passes false
// for withFields and posts no fields. The selector text names confirmRequestFinished_request as
// the end of each request.
void CompanyUserScheduleEdit::send(const std::string& action, const std::string& query, bool withFields) {
    auto request = initRequest_target_action(CompanyModel::sharedModel().getUrl_params(action, query), this,
                                             "confirmRequestFinished:request:");
    if (withFields) {
        for (const char* key : {"content", "beginTime", "priority", "remindWay", "remindTime", "repeat"})
            request->addPostValue_forKey(stringForKey(detailData, key), key);
        // Posted under sharedUsers although the value is the id list; the names in detailData
        // under that key are not sent.
        request->addPostValue_forKey(common::postedIdList(stringForKey(detailData, "sharedUsersId")), "sharedUsers");
    }
    request->startAsynchronous();
    showProgress();
}

// The check matters for an item that is still loading: detailData is empty then, and a save would
// send a change without the item's values.
void CompanyUserScheduleEdit::onSaveClicked() {
    if (!editable()) return;
    if (itemId() == 0) {
        send(common::action::kAdd, common::functionQueryEmptyItem(common::server::kSchedule), true);
    } else {
        send(common::action::kEdit, common::functionQuery(common::server::kSchedule, recordItemId()), true);
    }
}

// On a new item this button is titled "取消" and just leaves the screen, so that case comes before
// the check. For an existing item it asks first, and confirmDeleteItem sends the request.
void CompanyUserScheduleEdit::onDeleteClicked() {
    if (itemId() == 0) {
        CompanyModel::getVelmorApp().navPopViewController();
        return;
    }
    if (!editable()) return;
    auto alert = std::make_shared<VMKDeleteAlertView>();
    alert->setViewController(this);
    alert->show();
}

void CompanyUserScheduleEdit::confirmDeleteItem() {
    // Checked again because this is a public entry of its own, apart from the button's handler.
    if (!editable()) return;
    send(common::action::kDelete, common::functionQuery(common::server::kSchedule, recordItemId()), false);
}

// Serves add, change and delete alike. Closing the screen is passed on as a callback, so
// finishItemRequest decides whether and when it runs.
void CompanyUserScheduleEdit::confirmRequestFinished_request(bool finished, FormRequest& request) {
    common::finishItemRequest(*this, finished, request, common::kNetworkError, [] { common::closeAndNotify(""); });
}

}  // namespace plugin_10003
