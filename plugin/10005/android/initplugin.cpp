/*
 * Shows one attendance record with its comments and sends a new comment on it. doColumnView builds
 * the widgets without data and connects the callbacks; showResult fills them whenever a record is
 * delivered and keeps the item id that a comment has to carry. onPublishClick starts the send
 * through comment_, whose commands come back through the filter set in createFilter, and the reply
 * command loads the record again, which leads back to showResult.
 */
#include "android/initplugin.h"

#include <algorithm>

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/attendance/AttendanceCodes.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace attendance = vm::common::attendance;

namespace plugin_10005 {

namespace {

// Returns the new view so that a caller can keep it and change its text later; captions and
// comment entries ignore the result.
TextViewPtr addText(const LinearLayoutPtr& into, const std::string& text, const char* colour, double size = 15) {
    auto t = VMPlugin::createTextView();
    t->setText(text);
    t->setTextSize(size);
    t->setTextColor(Color::fromHex(colour));
    into->addView(t, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    return t;
}

}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    // Read once on opening; showResult compares it with the record's user to choose the title.
    userid_ = VMPlugin::createDBUtil()->getLoginInfo().getLong("userid");
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName(common::server::kAttendance);
    int pad = common::getDpValue(act, 10);

    auto scroll = VMPlugin::createScrollView();
    scroll->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto column = VMPlugin::createLinearLayout();
    column->setOrientation(LinearLayout::VERTICAL);
    column->setPadding(pad, pad, pad, pad);
    // The panel takes the focus when the screen opens and whenever it is touched, so the
    // input starts without it and loses it on a touch elsewhere.
    column->setFocusable(true);
    column->setFocusableInTouchMode(true);
    // A click on the column also empties the input, through leaveEditing, so a comment that was
    // typed and not published is lost.
    column->setOnClickListener(delegateUtil::createOnClick({[this] {
        input_->clearFocus();
        leaveEditing();
    }}));

    auto panel = VMPlugin::createLinearLayout();
    panel->setOrientation(LinearLayout::VERTICAL);
    panel->setBackgroundDrawable(VMPlugin::pluginImage("roundrectangle.9.png"));
    struct Row {
        const char* caption;
        TextViewPtr* value;
    };
    // The order here is the order on the screen. Each entry names the member that receives the
    // value view, so showResult can fill the four fields without searching the layout.
    const Row rows[] = {{"时间：", &time_}, {"类型：", &type_}, {"地点：", &address_}, {"备注：", &remark_}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // A line goes before every row but the first, so four rows get three lines.
        if (i > 0) {
            auto line = std::make_shared<View>();
            line->setBackgroundColor(Color::fromHex("DDDDDD"));
            panel->addView(line, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 1)));
        }
        auto row = VMPlugin::createLinearLayout();
        row->setOrientation(LinearLayout::HORIZONTAL);
        row->setPadding(pad, pad, pad, pad);
        addText(row, rows[i].caption, "999999");
        *rows[i].value = addText(row, "", attendance::kDark);
        panel->addView(row);
    }
    column->addView(panel);

    auto bar = VMPlugin::createLinearLayout();
    bar->setOrientation(LinearLayout::HORIZONTAL);
    bar->setGravity(gravity::CENTER_VERTICAL);
    input_ = VMPlugin::createEditText();
    input_->setHint("我来说两句：");
    auto inputLp = common::weighted();
    bar->addView(input_, inputLp);
    input_->setOnClickListener(delegateUtil::createOnClick({[this] { enterEditing(); }}));
    input_->addTextChangedListener([this](const std::string&) { enterEditing(); });
    count_ = addText(bar, " 评论( )", "999999");
    auto icon = VMPlugin::pluginImage("message1.png");
    // setCompoundDrawables draws a picture at the bounds it already has, so the size must be set
    // before the call. A picture that could not be had is passed on as null and leaves the text
    // alone.
    if (icon) icon->setBounds(0, 0, common::getDpValue(act, 16), common::getDpValue(act, 14));
    count_->setCompoundDrawables(icon, nullptr, nullptr, nullptr);
    publish_ = VMPlugin::createButton();
    publish_->setText("发表");
    // The bar opens with the count visible and the button hidden; enterEditing and leaveEditing
    // change both together.
    publish_->setVisibility(GONE);
    publish_->setOnClickListener(delegateUtil::createOnClick({[this] { onPublishClick(); }}));
    bar->addView(publish_);
    column->addView(bar);

    comments_ = VMPlugin::createLinearLayout();
    comments_->setOrientation(LinearLayout::VERTICAL);
    column->addView(comments_);
    scroll->addView(column);
    view->getContentView()->addView(scroll);

    // Runs for the first load and again for the reload after a comment, so showResult must cope
    // with widgets that are already filled.
    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(view.get());
    // A plain pointer without ownership; the returned view is what keeps the object alive.
    // showResult uses it unchecked, so it has to be set before a record is delivered.
    theColumnView = view.get();
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView* cv) {
    cv->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& param1, const Intent*) {
            // The typed comment is emptied once it went through (the comment's end); the record
            // loads again whatever the outcome.
            comment_.complete(cmdId, param1);
            // The check comes after complete, so the send has been closed when the reload begins.
            // Commands other than the reply pass through complete too but load nothing.
            if (cmdId == common::cmd::kReplyDone && theColumnView) theColumnView->reloadData(true);
            return 0;
        },
        nullptr,
    }));
}

void InitPlugin::showResult(JSONObject& r) {
    // The pattern has a fixed width, which the cuts below rely on: in "2014-12-19 09:05:30"
    // characters 1 to 10 are the date and the 8 from character 12 are the time. The weekday is set
    // between them.
    std::string moment = common::formatTime(r.getLong("Time"), "yyyy-MM-dd HH:mm:ss");
    std::string weekday = common::weekdayName(common::weekdayOf(r.getLong("Time")), vm::sim::Os::Android);
    time_->setText(common::cut(moment, 1, 10) + "  " + weekday + "  " + common::cut(moment, 12, 8));
    // A record without "workType" passes a null value; when no text belongs to the type the field
    // is emptied, so nothing remains from the record shown before.
    auto type = attendance::signTypeText(r.json().value("workType", vm::Json()));
    type_->setText(type ? *type : "");
    VMPlugin::setViewText(address_, r.getString("address"));
    VMPlugin::setViewText(remark_, r.getString("remark"));
    count_->setText("  评论( " + r.getString("totalEstimate") + " )");

    // The list is rebuilt from nothing on each delivery; without this a reload would add the
    // comments a second time.
    comments_->removeAllViews();
    JSONArray entries = r.getJSONArray("itemlist");
    // The smaller of the stated total and the entries present limits the loop, so no index runs
    // past the array. A total of 5 with 3 entries shows 3 rows, and a total of 2 with 3 entries
    // shows 2.
    int shown = std::min(r.getInt("totalEstimate"), entries.length());
    for (int i = 0; i < shown; ++i) {
        JSONObject entry = entries.getJSONObject(i);
        auto row = VMPlugin::createLinearLayout();
        row->setOrientation(LinearLayout::HORIZONTAL);
        addText(row, entry.getString("othername") + ":", "999999");
        addText(row, entry.getString("descr"), attendance::kDark);
        comments_->addView(row);
    }

    // The user's own record gets a fixed title; another user's takes the name from "iname" in
    // front of the suffix.
    theColumnView->getTitleBar()->title()->setText(
        r.getLong("userId") == userid_ ? "我的考勤记录" : r.getString("iname") + "的考勤记录");
    // Kept for onPublishClick, which names the record by it; a reload replaces it along with the
    // texts.
    itemid_ = common::textOrEmpty(r, "itemid");
}

void InitPlugin::enterEditing() {
    // Both a click on the input and a change of its text lead here, so calls that come while
    // editing_ is set return at once.
    if (editing_) return;
    editing_ = true;
    count_->setVisibility(GONE);
    publish_->setVisibility(VISIBLE);
}

void InitPlugin::leaveEditing() {
    editing_ = false;
    input_->setText("");
    count_->setVisibility(VISIBLE);
    publish_->setVisibility(GONE);
}

void InitPlugin::onPublishClick() {
    // A second press while a comment is still being sent is ignored, so the same text does not go
    // out twice.
    if (comment_.underWay()) return;
    std::string text = input_->getText();
    // Checked before the keyboard is hidden, so after the message the user can go on typing.
    if (text.empty()) {
        common::toast("评论内容不能为空！");
        return;
    }
    act_->getSystemService().hideSoftInputFromWindow();
    auto task = common::newItemTask(common::server::kAttendance, common::action::kEdit, common::TaskLead::TicketFirst);
    task->addPostParam("date", std::to_string(common::now()));
    task->addPostParam("descr", text);
    task->addPostParam("itemid", itemid_);
    // The input keeps the text, and its place in the bar, until the comment went through.
    comment_.start(*task, theColumnView, common::cmd::kReplyDone, common::AtEnd::StayOpen, {.progressTitle = "提示", .progressText = "提交评论"},
                   [this](bool succeeded) {
                       if (succeeded) input_->setText("");
                   });
}

}  // namespace plugin_10005
