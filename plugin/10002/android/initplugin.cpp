/*
 * Shows one day's schedule as a function list under a header that steps between days. The day is
 * kept as an offset from today in module_, which outlasts the screen, and shownMoment is worked
 * out from it. doColumnView sets up the list and the header, whose date becomes the request
 * parameter; bindItemView then fills the rows. A step changes the offset, the moment, the label
 * and the parameter in that order before it reloads, as each is derived from the one before.
 */
#include "android/initplugin.h"

#include "DayList.h"
#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10002 {

namespace {
constexpr std::uint32_t kHeaderGrey = 0xFF555555;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRemindOrange = 0xFFFF7F00;

// The row holder's objects, by position.
enum RowObject { kDate, kTime, kContent, kPriority, kRemindText };

TextViewPtr text(const std::string& value, double size) {
    auto t = VMPlugin::createTextView();
    t->setText(value);
    t->setTextSize(size);
    return t;
}

// The code that a row's text stands for, among 0 to count - 1; -1 for any other text.
int codeOf(const std::string& text, int count) {
    // Whole texts are compared, so with a count of 3 "2" gives 2, while "3", "02" and an empty
    // text give -1.
    for (int i = 0; i < count; ++i)
        if (text == std::to_string(i)) return i;
    return -1;
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    // Kept for bindItemView, which needs it to convert row sizes later.
    act_ = act;
    auto view = VMPlugin::createFunctionList();
    view->setFunctionName(common::server::kSchedule);
    view->setCategoryId(0);
    view->getListView()->setListMode(0);
    // Loaded once and shared by the rows, with the priority code as the index.
    for (int i = 0; i < 3; ++i) priorityImages_[i] = VMPlugin::pluginImage(kPriorityImages[i]);

    // The handlers take a plain pointer: they are held by parts of this view, and a shared one
    // would keep the view alive through itself.
    FunctionListView* raw = view.get();
    view->getListView()->addHeaderView(buildHeader(act, raw));
    view->getTitleBar()->title()->setText("日程安排");
    view->getTitleBar()->right()->setVisibility(VISIBLE);
    view->getTitleBar()->setRightAsAdd();
    // shownMoment is read when the button is tapped, so a new item starts on the day then shown,
    // not on the one the screen opened with.
    view->getTitleBar()->right()->setOnClickListener(delegateUtil::createOnClick(
        {[this, act] { act->startFunctionActivity(0, common::fn::kScheduleEditor, 1, shownMoment); }}));
    view->getListView()->setDelegate(delegateUtil::createFunctionListDelegate({
        [this](JSONObject& js, RowHolder& holder) { bindItemView(js, holder); },
        [act](RowHolder& holder) {
            // The id comes from the item data that bindItemView stored last, so a reused row opens
            // the item it shows now.
            act->startFunctionActivity(0, common::fn::kScheduleEditor, 0, holder.getItemData().getLong("id"));
        },
    }));
    createFilter(raw);
    return view;
}

ViewPtr InitPlugin::buildHeader(Activity* act, FunctionListView* view) {
    // The offset is widened before the product: as an int, 86400 times 24856 days would already
    // overflow. An offset of -1 gives this time yesterday, and an offset left from an earlier
    // opening brings back a day equally far from today.
    shownMoment = common::now() + static_cast<long long>(kDaySeconds) * module_.dayOffset;
    auto header = VMPlugin::createLinearLayout();
    header->setOrientation(LinearLayout::HORIZONTAL);
    header->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 50)));
    header->setBackgroundColor(kHeaderGrey);
    auto left = VMPlugin::createImageView();
    left->setImageDrawable(VMPlugin::pluginImage("left.9.png"));
    // The header's weights are 1, 4, 5, 4 and 1, fifteen in all, so the date label holds a third
    // of them and the two sides balance.
    header->addView(left, common::weighted(MATCH_PARENT, 1));
    auto prev = text("前一天", 18);
    prev->setTextColor(kWhite);
    prev->setGravity(gravity::LEFT | gravity::CENTER_VERTICAL);
    header->addView(prev, common::weighted(MATCH_PARENT, 4));
    auto label = text(dayLabel(shownMoment, vm::sim::Os::Android), 18);
    label->setGravity(gravity::CENTER);
    label->setBackgroundColor(kWhite);
    header->addView(label, common::weighted(MATCH_PARENT, 5));
    auto next = text("后一天", 18);
    next->setTextColor(kWhite);
    next->setGravity(gravity::RIGHT | gravity::CENTER_VERTICAL);
    header->addView(next, common::weighted(MATCH_PARENT, 4));
    auto right = VMPlugin::createImageView();
    right->setImageDrawable(VMPlugin::pluginImage("right.9.png"));
    header->addView(right, common::weighted(MATCH_PARENT, 1));

    TextView* labelRaw = label.get();
    prev->setOnClickListener(delegateUtil::createOnClick({[this, view, labelRaw] { stepDay(-1, view, labelRaw); }}));
    next->setOnClickListener(delegateUtil::createOnClick({[this, view, labelRaw] { stepDay(1, view, labelRaw); }}));
    // The label holds the date, a line break and the weekday, so its first ten characters are the
    // date alone. cut counts from 1. Set here so that the view already names a day when
    // doColumnView returns it.
    view->setMoreParams("&date=" + common::cut(label->getText(), 1, 10));
    return header;
}

// The moment is worked out afresh from the current time and the total offset, not from the moment
// shown before. The label must be set before the parameter, which is cut from its text, and the
// parameter before the reload, or the old day would be asked for.
void InitPlugin::stepDay(int days, FunctionListView* view, TextView* label) {
    module_.dayOffset += days;
    shownMoment = common::now() + static_cast<long long>(kDaySeconds) * module_.dayOffset;
    label->setText(dayLabel(shownMoment, vm::sim::Os::Android));
    view->setMoreParams("&date=" + common::cut(label->getText(), 1, 10));
    view->reloadData(true);
}

void InitPlugin::bindItemView(JSONObject& js, RowHolder& holder) {
    RowObjects& parts = holder.getObjects();
    // The views are made only for a holder that has none yet; a reused holder skips to the filling
    // below. Whatever differs between items must therefore be set there, on each call.
    if (parts.isEmpty()) {
        auto row = holder.getLayout();
        row->setOrientation(LinearLayout::HORIZONTAL);
        auto left = VMPlugin::createLinearLayout();
        left->setOrientation(LinearLayout::VERTICAL);
        auto date = text("", 13);
        date->setGravity(gravity::CENTER);
        auto time = text("", 25);
        time->setGravity(gravity::CENTER);
        left->addView(date, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
        left->addView(time, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
        row->addView(left, VMPlugin::createLinearLP(common::getDpValue(act_, 80), MATCH_PARENT));

        auto right = VMPlugin::createLinearLayout();
        right->setOrientation(LinearLayout::VERTICAL);
        right->setBackgroundDrawable(VMPlugin::pluginImage("background.9.png"));
        auto content = text("", 18);
        right->addView(content, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
        auto line = VMPlugin::createLinearLayout();
        line->setOrientation(LinearLayout::HORIZONTAL);
        line->addView(text("优先级:", 15));
        auto priority = VMPlugin::createImageView();
        line->addView(priority, VMPlugin::createLinearLP(common::getDpValue(act_, 40), common::getDpValue(act_, 20)));
        auto icon = VMPlugin::createImageView();
        icon->setImageDrawable(VMPlugin::pluginImage("remindTime.png"));
        line->addView(icon, VMPlugin::createLinearLP(common::getDpValue(act_, 20), common::getDpValue(act_, 15)));
        auto remind = text("", 15);
        remind->setTextColor(kRemindOrange);
        line->addView(remind);
        right->addView(line, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
        auto rightLp = common::weighted();
        row->addView(right, rightLp);

        // The order must match RowObject, since the parts are fetched by position and cast to the
        // type expected there.
        parts.add(date);
        parts.add(time);
        parts.add(content);
        parts.add(priority);
        parts.add(remind);
    }
    std::string moment = common::formatTime(js.getLong("beginTime"), "yyyy-MM-dd HH:mm");
    // In a moment such as 2024-05-01 09:30, characters 1 to 10 are the date and the five from 12
    // on are the time.
    parts.getAs<TextView>(kDate)->setText(common::cut(moment, 1, 10));
    parts.getAs<TextView>(kTime)->setText(common::cut(moment, 12, 5));
    parts.getAs<TextView>(kContent)->setText(js.getString("content"));
    int priority = codeOf(js.getString("priority"), 3);
    // Any other priority clears the image, as a reused row would otherwise keep the one of its
    // former item.
    parts.getAs<ImageView>(kPriority)->setImageDrawable(priority >= 0 ? priorityImages_[priority] : nullptr);
    // An unknown code becomes -1, for which reminderText gives an empty text.
    parts.getAs<TextView>(kRemindText)->setText(reminderText(codeOf(js.getString("remindTime"), 4), vm::sim::Os::Android));
    holder.setItemData(js);
}

// The refresh command reloads the list for the day already set in its parameters; other commands
// do nothing. Both handlers return 0 in all cases.
void InitPlugin::createFilter(FunctionListView* view) {
    view->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [view](int cmdId, const CommandParam&, const Intent*) {
            if (cmdId == vm::common::cmd::kRefresh) view->reloadData(true);
            return 0;
        },
        [](JSONObject&) { return 0; },
    }));
}

}  // namespace plugin_10002
