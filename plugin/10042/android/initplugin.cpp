/*
 * Lists the task plans of one project, with a button to add a plan and a tap on a row to open it.
 * doColumnView takes the project from the opening's category and gives it to the list, so that the
 * load and the add button refer to the same project. For each record the list calls bindItemView,
 * which builds the row's views the first time and refills them afterwards. The command filter
 * reloads on a refresh and hides the add button once the project is archived.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/projects/TaskStatus.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10042 {

namespace {
// The row holder's objects, by position.
enum Part { kMarkBox, kName, kStatus, kDates, kMainUser, kCorner };

using common::linearLayout;
using common::weighted;

// The colour carries its opacity in the top byte, as in 0xFF999999, so a value without it would be
// transparent.
TextViewPtr text(double size, std::uint32_t colour) {
    auto t = common::sizedText(size);
    t->setTextColor(colour);
    return t;
}

LayoutParamsPtr wrap() { return VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT); }

// Builds the views of one row without data. The views that change from record to record go into
// the holder's list, where bindItemView finds them by Part.
void buildRow(Activity* act, RowHolder& holder) {
    auto& o = holder.getObjects();
    holder.getLayout()->setBackgroundColor(0xFFEEEEEEu);
    auto card = linearLayout(LinearLayout::VERTICAL);
    card->setBackgroundColor(0xFFFFFFFFu);
    int pad = common::getDpValue(act, 10);
    card->setPadding(pad, pad, pad, pad);
    auto cardLp = VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT);
    // The margin below the white card lets the grey of the row show through as a gap between
    // cards.
    cardLp->setMargins(0, 0, 0, common::getDpValue(act, 5));
    holder.getLayout()->addView(card, cardLp);

    auto top = linearLayout(LinearLayout::HORIZONTAL);
    auto markBox = linearLayout(LinearLayout::HORIZONTAL);
    auto mark = VMPlugin::createImageView();
    mark->setImageDrawable(VMPlugin::pluginImage("milestone.png"));
    int side = common::getDpValue(act, 14);
    // The mark sits in a box of its own, so that hiding the box hides the mark and gives its width
    // to the name.
    markBox->addView(mark, VMPlugin::createLinearLP(side, side));
    auto name = text(16, 0xFF333333u);
    // A long name is cut with an ellipsis on one line, which keeps the status beside it in view.
    name->setSingleLine(true);
    name->setEllipsize(TruncateAt::End);
    auto status = text(14, 0xFF999999u);
    top->addView(markBox, wrap());
    top->addView(name, weighted());
    top->addView(status, wrap());

    auto middle = linearLayout(LinearLayout::HORIZONTAL);
    auto clock = VMPlugin::createImageView();
    clock->setImageDrawable(VMPlugin::pluginImage("TimeImage.png"));
    auto dates = text(13, 0xFF999999u);
    middle->addView(clock, VMPlugin::createLinearLP(side, side));
    middle->addView(dates, wrap());

    auto bottom = linearLayout(LinearLayout::HORIZONTAL);
    auto mainUser = text(13, 0xFF999999u);
    auto when = text(13, 0xFF999999u);
    bottom->addView(mainUser, weighted());
    bottom->addView(when, wrap());

    for (auto& line : {top, middle, bottom}) card->addView(line, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    // The order here has to match the enum Part: the list is read by position, and a swap would
    // put texts into the wrong views. The clock is left out because it is the same in every row.
    for (ViewPtr v : std::initializer_list<ViewPtr>{markBox, name, status, dates, mainUser, when}) o.add(v);
}

// The 5th of March 2024 gives "24/03/05".
std::string day(const JSONObject& js, const char* key) { return common::formatTime(js.getLong(key), "yy/MM/dd"); }
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject& json) {
    // Read before the view is set up, since both the load and the add button use it.
    category_ = json.getInt("category");
    auto view = VMPlugin::createFunctionList();
    view_ = view.get();
    view->setFunctionName(common::server::kTaskPlan);
    // The load names the project, as on iOS: the rows and the category record are that
    // project's.
    view->setCategoryId(category_);
    auto list = view->getListView();
    list->setListMode(0);
    list->setDivider(false);
    list->setDelegate(delegateUtil::createFunctionListDelegate({
        [this, act](JSONObject& js, RowHolder& holder) { bindItemView(act, js, holder); },
        [this, act](RowHolder& holder) { onItemSelected(act, holder); },
    }));

    auto bar = view->getTitleBar();
    bar->title()->setText("项目任务");
    bar->setRightAsAdd();
    bar->right()->setVisibility(VISIBLE);
    // The new plan is opened with the project as its category and 0 as its item id, as it has no
    // record yet.
    bar->right()->setOnClickListener(delegateUtil::createOnClick(
        {[this, act] { act->startFunctionActivity(0, common::fn::kNewTaskPlan, category_, 0); }}));
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionListView& view) {
    view.setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam&, const Intent*) {
            // Commands other than the refresh are ignored here.
            if (cmdId == common::cmd::kRefresh && view_) view_->reloadData(true);
            return 0;
        },
        [this](JSONObject& js) {
            // An archived project takes no new task plans: the button goes for good.
            if (js.getInt("isEnd") == 1 && view_) view_->getTitleBar()->right()->setVisibility(GONE);
            return 0;
        },
    }));
}

void InitPlugin::bindItemView(Activity* act, JSONObject& js, RowHolder& holder) {
    auto& o = holder.getObjects();
    // An empty list marks a holder that has not been built. Without this check a reused row would
    // get a second card on each bind.
    if (o.isEmpty()) buildRow(act, holder);
    holder.setItemData(js);
    // Both outcomes are set, because a reused row may still show the mark of the record it held
    // before.
    o.get(kMarkBox)->setVisibility(js.getInt("isMilestone") == 1 ? VISIBLE : GONE);
    o.getAs<TextView>(kName)->setText(js.getString("projectName"));
    auto status = o.getAs<TextView>(kStatus);
    const projects::TaskStatusLook* look = projects::taskStatusLook(js.getLong("status"));
    // A status without a look gives a blank text. The colour then stays as it was, which does not
    // show on an empty label.
    status->setText(look ? look->label : "");
    if (look) status->setTextColor(vm::ui::Color::fromHex(look->androidColour));
    // Start and end are joined into one text, such as "24/03/05-24/03/09".
    o.getAs<TextView>(kDates)->setText(day(js, "projectStart") + "-" + day(js, "projectEnd"));
    o.getAs<TextView>(kMainUser)->setText("负责人：" + js.getString("mainUserName"));
    o.getAs<TextView>(kCorner)->setText(common::formatTime(js.getLong("submitTime"), "yyyy年MM月dd日"));
}

void InitPlugin::onItemSelected(Activity* act, RowHolder& holder) {
    long long id = holder.getItemId();
    // The stored detail of this plan is removed first, so that the detail screen does not open
    // with an older copy.
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kTaskPlan, id);
    act->startFunctionActivity(0, common::fn::kTaskPlanDetail, 0, id);
}

}  // namespace plugin_10042
