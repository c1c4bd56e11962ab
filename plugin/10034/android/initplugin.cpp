/*
 * Builds a project list whose two tabs share one list view. Opening sets up the list, its header
 * rows and the command filter; a tab tap goes through choose, which switches the category and
 * reloads, and the rows are then filled by bindItemView. The field boo ties these together: the
 * category asked for and the row layout shown must both agree with it. Totals reach the captions
 * through the filter's second handler, and a row tap leaves for the project hub with the category
 * this screen was opened with.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10034 {

namespace {
constexpr std::uint32_t kSelected = 0xFF45BDE4u;
constexpr std::uint32_t kOther = 0xFF666666u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
const char* kCaptions[2] = {"我的项目", "归档"};

// The row holder's objects, by position.
enum Part {
    // The values must match the order in which buildLayout adds its objects: the open layout fills
    // 0 to 5, note included, and the archived one, built second and without a note, fills 6 to 10.
    kOpen, kOpenName, kOpenDone, kOpenRange, kOpenPlace, kOpenNote,
    kArchived, kArchivedName, kArchivedDone, kArchivedRange, kArchivedPlace,
};

using common::linearLayout;
using common::weighted;

TextViewPtr text(double size, bool oneLine) {
    auto t = common::sizedText(size);
    if (oneLine) {
        t->setSingleLine(true);
        t->setEllipsize(TruncateAt::End);
    }
    return t;
}

// One layout: the name and the caption at its right, then the range and the place; the
// open-project layout adds the note line.
void buildLayout(Activity* act, RowHolder& holder, const char* done, bool note) {
    // The second call for a holder appends to the same object list, so its parts start where the
    // first layout's ended.
    auto& o = holder.getObjects();
    auto layout = linearLayout(LinearLayout::VERTICAL);
    int pad = common::getDpValue(act, 10);
    layout->setPadding(pad, pad, pad, pad);
    auto top = linearLayout(LinearLayout::HORIZONTAL);
    auto name = text(17, true);
    auto doneText = text(14, false);
    doneText->setText(done);
    top->addView(name, weighted());
    top->addView(doneText, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto middle = linearLayout(LinearLayout::HORIZONTAL);
    auto range = text(13, false);
    range->setTextColor(0xFF999999u);
    auto place = text(13, true);
    place->setTextColor(0xFF999999u);
    place->setGravity(gravity::RIGHT);
    middle->addView(range, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    middle->addView(place, weighted());
    layout->addView(top, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    layout->addView(middle, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    holder.getLayout()->addView(layout, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    // This order is what the Part values index. Swapping two entries, or adding one here without a
    // matching enum value, makes bindItemView write into the wrong view.
    for (ViewPtr v : std::initializer_list<ViewPtr>{layout, name, doneText, range, place}) o.add(v);
    if (note) {
        auto noteText = text(13, true);
        noteText->setTextColor(0xFF666666u);
        layout->addView(noteText, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
        // The note goes in last, so leaving it out of the archived layout does not shift the five
        // parts before it.
        o.add(noteText);
    }
}

std::string day(const JSONObject& js, const char* key) { return common::formatTime(js.getLong(key), "yy/MM/dd"); }

// The literal text "null" counts as no value, just like an empty string.
bool noValue(const std::string& text) { return text.empty() || text == "null"; }
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject& json) {
    // Kept apart from the list's own category, which is set to 0 below and then follows the tabs;
    // only the hub gets this one.
    category_ = json.getLong("category");
    auto view = VMPlugin::createFunctionList();
    // A plain pointer without ownership: the view itself is returned to the caller, and choose and
    // the refresh handler use it later.
    view_ = view.get();
    view->setFunctionName(common::server::kProject);
    // Agrees with boo starting at 0, so the first rows loaded fit the open-project layout.
    view->setCategoryId(0);
    auto list = view->getListView();
    list->setListMode(0);
    list->setDivider(false);
    list->setDelegate(delegateUtil::createFunctionListDelegate({
        [this, act](JSONObject& js, RowHolder& holder) { bindItemView(act, js, holder); },
        [this, act](RowHolder& holder) { onItemSelected(act, holder); },
    }));

    auto captions = linearLayout(LinearLayout::HORIZONTAL);
    captions->setBackgroundColor(kWhite);
    auto stripe = linearLayout(LinearLayout::HORIZONTAL);
    for (int i = 0; i < 2; ++i) {
        auto caption = text(16, false);
        caption->setText(kCaptions[i]);
        caption->setGravity(gravity::CENTER);
        // The index is captured by value, so each caption keeps its own tab number after the loop
        // ends.
        caption->setOnClickListener(delegateUtil::createOnClick({[this, i] { choose(i); }}));
        captions->addView(caption, weighted(common::getDpValue(act, 40)));
        captions_[i] = caption.get();
        auto half = linearLayout(LinearLayout::HORIZONTAL);
        stripe->addView(half, weighted(common::getDpValue(act, 2)));
        halves_[i] = half.get();
    }
    auto gap = linearLayout(LinearLayout::HORIZONTAL);
    gap->setBackgroundColor(0xFFEEEEEEu);
    gap->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 10)));
    captions->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    stripe->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    list->addHeaderView(captions);
    list->addHeaderView(stripe);
    list->addHeaderView(gap);
    // Paints the same colours as choose(0) would, but without the reload that choose also starts.
    for (int i = 0; i < 2; ++i) {
        captions_[i]->setTextColor(i == 0 ? kSelected : kOther);
        halves_[i]->setBackgroundColor(i == 0 ? kSelected : kWhite);
    }

    auto bar = view->getTitleBar();
    bar->title()->setText("项目管理");
    bar->setRightAsAdd();
    bar->right()->setVisibility(VISIBLE);
    bar->right()->setOnClickListener(
        delegateUtil::createOnClick({[act] { act->startFunctionActivity(0, common::fn::kNewProject, 0, 0); }}));

    VMPlugin::createDBUtil()->clearFunctionItemList(common::server::kProject, 0);
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionListView& view) {
    view.setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam&, const Intent*) {
            // Only the refresh command is acted on here, and it reloads whichever tab is selected;
            // other commands fall through to the same return of 0.
            if (cmdId == common::cmd::kRefresh && view_) view_->reloadData(true);
            return 0;
        },
        [this](JSONObject& js) {
            // Both counts are rewritten from one object, whichever tab is selected: a getTotal of
            // 12 gives "我的项目(12)". The base caption is used each time, so counts don't pile up.
            captions_[0]->setText(std::string(kCaptions[0]) + "(" + std::to_string(js.getLong("getTotal")) + ")");
            captions_[1]->setText(std::string(kCaptions[1]) + "(" + std::to_string(js.getLong("endTotal")) + ")");
            return 0;
        },
    }));
}

// Sets boo and the category before reloading, because bindItemView picks the layout from boo and
// not from the row's data. A reload started first could bind rows of one tab in the layout of the
// other.
void InitPlugin::choose(int tab) {
    boo = tab;
    view_->setCategoryId(tab);
    for (int i = 0; i < 2; ++i) {
        captions_[i]->setTextColor(i == tab ? kSelected : kOther);
        halves_[i]->setBackgroundColor(i == tab ? kSelected : kWhite);
    }
    view_->reloadData(true);
}

void InitPlugin::bindItemView(Activity* act, JSONObject& js, RowHolder& holder) {
    auto& o = holder.getObjects();
    // An empty object list marks a new holder. Both layouts are built at once, so a reused holder
    // can serve either tab by switching visibility alone.
    if (o.isEmpty()) {
        buildLayout(act, holder, "", true);
        buildLayout(act, holder, "完成", false);
    }
    holder.setItemData(js);
    bool open = boo == 0;
    o.get(kOpen)->setVisibility(open ? VISIBLE : GONE);
    o.get(kArchived)->setVisibility(open ? GONE : VISIBLE);
    // With a start on 9 March 2024 and an end three days later this reads "[24/03/09 — 24/03/12]".
    std::string range = "[" + day(js, "eventStart") + " — " + day(js, "eventEnd") + "]";
    std::string place = " " + js.getString("eventAddress");
    if (!open) {
        o.getAs<TextView>(kArchivedName)->setText(js.getString("eventName"));
        o.getAs<TextView>(kArchivedRange)->setText(range);
        o.getAs<TextView>(kArchivedPlace)->setText(place);
        return;
    }
    o.getAs<TextView>(kOpenName)->setText(js.getString("eventName"));
    o.getAs<TextView>(kOpenDone)->setText("已完成" + js.getString("schedule") + "%");
    o.getAs<TextView>(kOpenRange)->setText(range);
    o.getAs<TextView>(kOpenPlace)->setText(place);
    std::string content = js.getString("newContent");
    if (content == "null") content.clear();
    std::string time = js.getString("newTime");
    // With a time the note reads like "2024年03月09日: text"; without one the content stands alone,
    // with no date or colon. The time is tested as text first, so a missing value is not formatted
    // as a date.
    o.getAs<TextView>(kOpenNote)->setText(noValue(time) ? content
                                                        : common::formatTime(js.getLong("newTime"), "yyyy年MM月dd日") + ": " + content);
}

void InitPlugin::onItemSelected(Activity* act, RowHolder& holder) {
    long long id = holder.getItemId();
    // Removes the locally stored detail of this project before the hub opens, so the hub does not
    // find the old copy there.
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kProject, id);
    act->startFunctionActivity(0, common::fn::kProjectHub, category_, id);
}

}  // namespace plugin_10034
