/*
 * Builds a form for one schedule item, keeps the entries in the class's fields and posts them as
 * an add, a change or a delete. doColumnView sets defaults, builds the rows from top to bottom,
 * and then hooks up the delegate and the screen filter. For an existing item the delegate later
 * hands the record to showResult, which overwrites the fields and redraws the rows. A dialog's
 * answer goes to the field as well as to the row's text, so a save reads the fields and not the
 * widgets. Save and delete share send_, whose state tells whether a request is under way.
 */
#include "android/initplugin.h"

#include "common/ChoiceCode.h"
#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/android/ScreenFilter.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10003 {

namespace {
// The order is fixed: an index here is also the index into codes and choices_, and onSaveClick
// picks the codes by number. Entry 0 stays visible, while 1 to 3 belong to the advanced group.
const ChoiceField* const kFields[4] = {&kPriority, &kRemindWay, &kRemindTime, &kRepeat};
constexpr std::uint32_t kGrey = 0xFF999999;
constexpr std::uint32_t kBlue = 0xFF3399FF;
constexpr int kContentRowTag = 3;   // the content row shows no text while empty: it is found by its tag

// Noon completes the date to the date-and-time text that secondsOfLocalText reads. A date it can't
// read gives an empty weekday.
std::string weekdayOfDate(const std::string& date) {
    auto seconds = common::secondsOfLocalText(date + " 12:00");
    return seconds ? common::weekdayName(common::weekdayOf(*seconds), vm::sim::Os::Android) : std::string();
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject& json) {
    act_ = act;
    openedId_ = json.getLong("contentId");
    // An existing item shows today's date until its record arrives and showResult replaces it.
    long long day = common::now();
    if (json.getLong("category") == 1) {
        // A new item: the item-id argument carries the day shown by the list; nothing is loaded.
        day = openedId_;
        json.remove("contentId");
    }
    // Goes through setDate so that the weekday is filled in along with the date.
    setDate(common::formatTime(day, "yyyy-MM-dd"));
    time = common::formatNow("HH:mm");

    auto view = VMPlugin::createFunctionEmpty();
    // A plain pointer for later use by the callbacks; the owning pointer is returned to the
    // caller, so view_ is good only as long as that view is kept alive.
    view_ = view.get();
    view->setFunctionName(common::server::kSchedule);
    view->getTitleBar()->title()->setText("新增日程");
    auto scroll = VMPlugin::createScrollView();
    rows_ = VMPlugin::createLinearLayout();
    rows_->setOrientation(LinearLayout::VERTICAL);
    scroll->addView(rows_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));

    // addRow appends to rows_, so the order of these calls is the order on the screen.
    dateRow_ = addRow([this] {
        common::showDateDialog(date, [this](const std::string& d) {
            setDate(d);
            VMPlugin::setViewText(dateRow_, date + "    " + weekday);
        });
    });
    timeRow_ = addRow([this] {
        common::showTimeDialog(time, [this](const std::string& t) {
            time = t;
            VMPlugin::setViewText(timeRow_, time);
        });
    });
    // Built without the value image, unlike the other rows.
    contentRow_ = addRow(
        [this] {
            common::showInputDialog("请输入提醒内容", content, true, [this](const std::string& text) {
                if (text.empty()) return;  // an empty entry keeps the content
                content = text;
                // Typed text is real content, so from here on it is posted as it stands, even if
                // the record came with a null.
                contentIsNull_ = false;
                VMPlugin::setViewText(contentRow_, content);
            });
        },
        false);
    contentRow_->setHint("请输入提醒内容");
    // Replaces the fixed height that addRow gave, so that the row can grow with a long content.
    contentRow_->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    contentRow_->tag = kContentRowTag;
    // Priority is added before the advanced bar and the other three choices after it, which leaves
    // it in view when the group is folded.
    choices_[0] = ChoiceRow{kFields[0], addRow([this] { onChoiceClick(0); })};
    buildAdvancedRow();
    for (int i = 1; i < 4; ++i) choices_[i] = ChoiceRow{kFields[i], addRow([this, i] { onChoiceClick(i); })};
    // The picker's answer doesn't come back here but through onPicked in createFilter.
    sharedRow_ = addRow([this, act] { sharedPick_.open(act, true); });
    buildButtons();
    // Has to wait until the rows exist, because it writes to each of them; showAdvanced likewise
    // needs advancedImage_ and the shared row.
    drawRows();
    showAdvanced(false);

    // showResult writes to the rows and the delete button, so the delegate is set after they are
    // built.
    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(view_);
    return view;
}

// Makes an edit field that acts as a button: without focus and key input, a tap reaches the click
// listener instead of starting to edit. The row is also kept in valueRows_, the list from which
// makeReadOnly takes the listeners away.
EditTextPtr InitPlugin::addRow(std::function<void()> onClick, bool valueImage) {
    auto row = VMPlugin::createEditText();
    row->setFocusable(false);
    row->setFocusableInTouchMode(false);
    row->setLongClickable(false);
    row->setKeyListener(false);
    row->setTextSize(16);
    if (valueImage) row->setCompoundDrawables(nullptr, nullptr, VMPlugin::pluginImage("logImg.png"), nullptr);
    row->setOnClickListener(delegateUtil::createOnClick({std::move(onClick)}));
    rows_->addView(row, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act_, 50)));
    valueRows_.push_back(row);
    return row;
}

// The bar is added to rows_ directly and not through addRow, so it isn't in valueRows_ and the
// group can still be unfolded on a read-only item. The two weighted lines share the width that the
// label and the image leave.
void InitPlugin::buildAdvancedRow() {
    auto advanced = VMPlugin::createLinearLayout();
    advanced->setOrientation(LinearLayout::HORIZONTAL);
    advanced->setGravity(gravity::CENTER_VERTICAL);
    auto line = [&] {
        auto l = VMPlugin::createTextView();
        l->setText(kDottedLine);
        l->setTextColor(kGrey);
        l->setGravity(gravity::CENTER);
        auto lp = common::weighted();
        advanced->addView(l, lp);
    };
    line();
    auto label = VMPlugin::createTextView();
    label->setText("高级选项");
    label->setTextSize(15);
    advanced->addView(label);
    advancedImage_ = VMPlugin::createImageView();
    advanced->addView(advancedImage_, VMPlugin::createLinearLP(common::getDpValue(act_, 16), common::getDpValue(act_, 16)));
    line();
    advanced->setOnClickListener(delegateUtil::createOnClick({[this] { onAdvancedClick(); }}));
    rows_->addView(advanced, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act_, 40)));
}

void InitPlugin::buildButtons() {
    buttons_ = VMPlugin::createLinearLayout();
    buttons_->setOrientation(LinearLayout::HORIZONTAL);
    auto button = [&](const std::string& text, std::uint32_t colour, std::function<void()> onClick) {
        auto b = VMPlugin::createButton();
        b->setText(text);
        b->setTextColor(0xFFFFFFFF);
        b->setBackgroundColor(colour);
        b->setOnClickListener(delegateUtil::createOnClick({std::move(onClick)}));
        auto lp = common::weighted(common::getDpValue(act_, 45));
        buttons_->addView(b, lp);
        return b;
    };
    // Grey while there is nothing to delete: onDeleteClick ignores taps as long as itemId is "0",
    // and showResult turns the button blue.
    deleteButton_ = button("删除", kGrey, [this] { onDeleteClick(); });
    saveButton_ = button("确定", kBlue, [this] { onSaveClick(); });
    rows_->addView(buttons_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
}

// The one place where date changes, which keeps weekday in step with it.
void InitPlugin::setDate(const std::string& text) {
    date = text;
    weekday = weekdayOfDate(text);
}

void InitPlugin::drawRows() {
    VMPlugin::setViewText(dateRow_, date + "    " + weekday);
    VMPlugin::setViewText(timeRow_, time);
    VMPlugin::setViewText(contentRow_, content);
    for (int i = 0; i < 4; ++i) drawChoice(i);
    VMPlugin::setViewText(sharedRow_, "共享用户  :  " + sharedUsers);
}

// A code is the index of its row. For example, code "1" of kPriority selects "重要" and the row
// reads "优先级  :  重要".
void InitPlugin::drawChoice(int index) {
    const ChoiceField& field = *choices_[index].field;
    // A code outside the table leaves the whole row empty, caption included.
    std::string shown = common::choiceText(vm::Json(codes[index]), field.rows);
    VMPlugin::setViewText(choices_[index].row, shown.empty() ? std::string() : field.androidCaption + shown);
}

void InitPlugin::onChoiceClick(int index) {
    const ChoiceField& field = *choices_[index].field;
    // A code that matches no row becomes -1, so the dialog isn't given a wrong row as the current
    // one.
    int checked = common::choiceCode(vm::Json(codes[index]), field.rows.size()).value_or(-1);
    common::showItemDialog(field.androidDialog, field.rows, checked, true, [this, index](int row) {
        // Kept as text because the codes are posted as they are; row 2 becomes "2".
        codes[index] = std::to_string(row);
        drawChoice(index);
    });
}

void InitPlugin::onAdvancedClick() { showAdvanced(!advancedShown_); }

// Starts at 1 because priority is always in view. GONE also gives up the rows' space, so the
// buttons move up when the group is folded.
void InitPlugin::showAdvanced(bool shown) {
    advancedShown_ = shown;
    int visibility = advancedShown_ ? VISIBLE : GONE;
    for (int i = 1; i < 4; ++i) choices_[i].row->setVisibility(visibility);
    sharedRow_->setVisibility(visibility);
    advancedImage_->setImageDrawable(VMPlugin::pluginImage(advancedShown_ ? "selectImg.png" : "shrink.png"));
}

void InitPlugin::showResult(JSONObject& record) {
    // The record's id where it is a whole number above 0; else the id the editor was opened
    // with (an id of "0" would make the change a new item).
    std::string id = record.getString("itemid");
    // The number is read only after the text has passed isInteger. "15" is kept, while "0", "-3"
    // or an empty text falls back to openedId_.
    itemId = common::isInteger(id) && jsonInteger(vm::Json(id)) > 0 ? id : std::to_string(openedId_);
    std::string moment = common::formatTime(record.getLong("beginTime"), "yyyy-MM-dd HH:mm");
    // Positions count from 1: characters 1 to 10 are the date, 11 is the space, and 12 to 16 are
    // the time.
    setDate(common::cut(moment, 1, 10));
    time = common::cut(moment, 12, 5);
    // A null content shows as Android reads it ("null") but is posted empty, so that saving
    // never writes the word over the item; a null code or id list is kept empty (it shows
    // nothing either way).
    content = record.getString("content");
    contentIsNull_ = record.isNull("content");
    for (int i = 0; i < 4; ++i) codes[i] = common::textOrEmpty(record, kFields[i]->key);
    sharedUsers = record.getString("sharedUsers");
    sharedUserId = common::textOrEmpty(record, "sharedUserId");
    drawRows();
    deleteButton_->setBackgroundColor(kBlue);
    std::string login = VMPlugin::createDBUtil()->getLoginInfo().getString("userid");
    // Comes after drawRows, since makeReadOnly puts the creator's name on the shared users' row
    // and a later redraw would write over it.
    if (record.getString("userid") != login) makeReadOnly(record.getString("nickname"));
    view_->getTitleBar()->title()->setText("修改日程");
}

// The parent checks let this run again for a second record without removing a button twice. The
// button pointers stay valid after the removal, which showResult relies on when it colours the
// delete button.
void InitPlugin::makeReadOnly(const std::string& creator) {
    if (deleteButton_->parent()) buttons_->removeView(deleteButton_.get());
    if (saveButton_->parent()) buttons_->removeView(saveButton_.get());
    for (auto& row : valueRows_) row->setOnClickListener(nullptr);
    VMPlugin::setViewText(sharedRow_, "\u3000创建人  :  " + creator);
}

void InitPlugin::onSaveClick() {
    // Stops a second tap from posting the item twice.
    if (send_.underWay()) return;
    // A loaded null content holds the word "null" at this point, so it passes the check and is
    // posted empty below.
    if (content.empty()) {
        common::toast("提醒内容不能为空", true);
        return;
    }
    long long seconds = common::secondsOfLocalText(date + " " + time).value_or(0);
    auto db = VMPlugin::createDBUtil();
    auto task = VMPlugin::createAPITask();
    // "0" lasts until showResult has taken an id from a record, so it marks a new item.
    bool add = itemId == "0";
    if (add) {
        task->setAction(common::action::kAdd);
    } else {
        // The stored detail is dropped before the change is sent, whatever the outcome of the
        // request.
        db->deleteFunctionItemDetail(common::server::kSchedule, jsonInteger(vm::Json(itemId)));
        task->setAction(common::action::kEdit);
        task->addPostParam("itemid", itemId);
    }
    task->addPostParam("ticket", db->checkTicket());
    task->addPostParam("func", common::server::kSchedule);
    task->addPostParam("beginTime", std::to_string(seconds));
    task->addPostParam("content", contentIsNull_ ? std::string() : content);
    task->addPostParam("priority", codes[0]);
    // Index 2 is the reminder time and index 1 the reminder way. Codes {"1", "0", "2", "0"} post
    // priority 1, remindTime 2, remindWay 0 and repeat 0.
    task->addPostParam("remindTime", codes[2]);
    task->addPostParam("remindWay", codes[1]);
    task->addPostParam("repeat", codes[3]);
    // The posted field is named sharedUsers but carries the ids; the names are for display.
    task->addPostParam("sharedUsers", common::postedIdList(sharedUserId));
    send_.start(*task, view_, common::cmd::kPublishDone, common::AtEnd::CloseOnSuccess);
}

// A new item has nothing to delete on the server, and a running request has to end first. The
// request itself is built after the user confirms.
void InitPlugin::onDeleteClick() {
    if (itemId == "0" || send_.underWay()) return;
    common::showConfirmDialog(
        "删除",
        [this] {
            auto db = VMPlugin::createDBUtil();
            auto task = VMPlugin::createAPITask();
            task->setAction(common::action::kDelete);
            task->addPostParam("itemid", itemId);
            task->addPostParam("ticket", db->checkTicket());
            task->addPostParam("func", common::server::kSchedule);
            send_.start(*task, view_, common::cmd::kArchiveDone, common::AtEnd::CloseOnSuccess);
        },
        "确定删除此条信息吗？");
}

// Connects the screen's commands with send_ and with the member picker. A picker that wasn't
// confirmed changes nothing; a confirmed one replaces ids and names together, so the names shown
// match the ids posted.
void InitPlugin::createFilter(FunctionEmptyView* view) {
    common::installScreenFilter(*view, {.sends = {&send_}, .onPicked = [this](const CommandParam& param1, const Intent* param2) {
        common::PickerResult result = sharedPick_.take(param1, param2);
        if (!result.confirmed) return;
        sharedUserId = result.ids;
        sharedUsers = result.names;
        VMPlugin::setViewText(sharedRow_, "共享人员  :  " + sharedUsers);
    }});
}

}  // namespace plugin_10003
