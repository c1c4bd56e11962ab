/*
 * Shows a project list under a two-part header, with one table serving both tabs. chooseTab keeps
 * the tab text, the list's category and the header's look in step, and the tap handlers then
 * reload. Rows are filled through commonListSetContentAtIndex_itemIndex, which gives a row view
 * both card layouts once and afterwards only switches between them. The row height and the visible
 * card both depend on checkPcatid, so it has to change before a reload. A project notification
 * reloads the tab in view.
 */
#include "ios/CompanyProjectManagementListView.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKMineProject.h"
#include "ios/VMKPigeonhole.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10034 {

namespace {
// Tags of the parts of a reusable row view.
constexpr int kMineCardTag = 301;
constexpr int kPigeonholeCardTag = 302;
constexpr int kMineTag = 303;
constexpr int kPigeonholeTag = 304;
constexpr double kHeaderHeight = 44;
const char* kSelected = "33b5e5";
const char* kOther = "969696";

// A direct subview with the tag (the row view itself carries the row's id as its tag).
View* childWithTag(View& parent, int tag) {
    // Looks one level down and leaves out the parent itself: a project with id 301 gives its row
    // view the same tag as the first card, and a search that included the row would find the row
    // instead.
    for (auto& c : parent.children())
        if (c->tag == tag) return dynamic_cast<View*>(c.get());
    return nullptr;
}
}  // namespace

void CompanyProjectManagementListView::init() {
    FunctionListController::init();
    setFunctionName(common::server::kProject);
    setFilterStyle(-1);
    setListMode(0);
    // checkPcatid starts as "0" (its default): every opening starts on tab 0.
}

void CompanyProjectManagementListView::viewDidLoad() {
    FunctionListController::viewDidLoad();
    // Reloads with the current category, so a notification does not move the user to another tab.
    observeNotification(common::server::kProject, [this] { newProjectAdded(); });
    getTableView()->setAllowsSelection(true);
    clock_ = VMPlugin::pluginImage("TimeImage.png");
    pin_ = VMPlugin::pluginImage("addressImage.png");
    underline_ = VMPlugin::pluginImage("bluestick.png");

    double w = vmViewWidth();
    auto header = View::create(Rect{0, 0, w, kHeaderHeight});
    header->setBackgroundColor(colors::white());
    const char* texts[2] = {"我的项目", "归档"};
    for (int i = 0; i < 2; ++i) {
        auto panel = View::create(Rect{w / 2 * i, 0, w / 2, kHeaderHeight});
        auto caption = common::addLabel(*panel, Rect{0, 0, w / 2, kHeaderHeight - 4}, texts[i], 16);
        caption->setTextAlignment(TextAlignment::Center);
        // Centred in its half: with w = 320 a panel is 160 wide and the line runs from 40 to 120,
        // touching the header's bottom edge at 44.
        auto line = ImageView::create(Rect{w / 4 - 40, kHeaderHeight - 3, 80, 3});
        line->setImage(underline_);
        panel->addSubview(line);
        // Plain pointers are enough here, since the header's view tree owns the label and the
        // line.
        captions_[i] = caption.get();
        underlines_[i] = line.get();
        if (i == 0) panel->addTapGesture([this] { onMineProjectClick(); });
        else panel->addTapGesture([this] { onPigeonholeClick(); });
        header->addSubview(panel);
    }
    getTableView()->setTableHeaderView(header);
    auto add = addRightBarButton(0);
    add->addTarget([this] { onAddProject(); });
    // Has to follow the loop above, because chooseTab uses the caption and underline pointers
    // without checking them. It sets the category but loads nothing.
    chooseTab(0);
}

// Keeps checkPcatid and the list's category equal. Reloading is left to the callers, so
// viewDidLoad can use it for the initial state.
void CompanyProjectManagementListView::chooseTab(int tab) {
    checkPcatid = std::to_string(tab);
    setCategoryId(tab);
    for (int i = 0; i < 2; ++i) {
        captions_[i]->setTextColor(colorWithHexString(i == tab ? kSelected : kOther));
        underlines_[i]->setHidden(i != tab);
    }
}

void CompanyProjectManagementListView::onMineProjectClick() {
    chooseTab(0);
    reloadData(true);
}

void CompanyProjectManagementListView::onPigeonholeClick() {
    chooseTab(1);
    reloadData(true);
}

void CompanyProjectManagementListView::newProjectAdded() { reloadData(true); }

double CompanyProjectManagementListView::commonListHeightForRow(int) {
    // The height goes by the tab and not by the row: 90 for open projects, 70 for archived ones.
    return checkPcatid == "0" ? VMKMineProject::kHeight : VMKPigeonhole::kHeight;
}

void CompanyProjectManagementListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    vm::Json row = getDataAtIndex(rowIndex);
    View* mineCard = childWithTag(*rowView, kMineCardTag);
    View* pigeonholeCard = childWithTag(*rowView, kPigeonholeCardTag);
    auto* mine = mineCard ? mineCard->viewWithTagAs<VMKMineProject>(kMineTag) : nullptr;
    auto* pigeonhole = pigeonholeCard ? pigeonholeCard->viewWithTagAs<VMKPigeonhole>(kPigeonholeTag) : nullptr;
    // True for a row view not yet set up. Both cards are built whichever tab is selected, so the
    // view can be reused after a tab change.
    if (!mineCard || !pigeonholeCard || !mine || !pigeonhole) {
        rowView->setBackgroundColor(colorWithHexString("EEEEEE"));
        double w = vmViewWidth();
        // Wraps a row layout in a white card of the same frame and lays the two icons over it at x
        // 10 and 164, just left of the date range at 30 and the place at 182. The returned pointer
        // stays valid because rowView now holds the card.
        auto card = [&](int cardTag, const ViewPtr& rowLayout) {
            auto c = View::create(rowLayout->frame());
            c->setTag(cardTag);
            c->setBackgroundColor(colors::white());
            c->addSubview(rowLayout);
            auto clock = ImageView::create(Rect{10, 39, 14, 14});
            clock->setImage(clock_);
            auto pin = ImageView::create(Rect{164, 39, 14, 14});
            pin->setImage(pin_);
            c->addSubview(clock);
            c->addSubview(pin);
            rowView->addSubview(c);
            return c.get();
        };
        // The card is 5 shorter than the row, 85 of 90 here, so a grey strip of the row's
        // background separates neighbouring rows.
        auto m = std::make_shared<VMKMineProject>(Rect{0, 0, w, VMKMineProject::kHeight - 5});
        auto p = std::make_shared<VMKPigeonhole>(Rect{0, 0, w, VMKPigeonhole::kHeight - 5});
        m->setTag(kMineTag);
        p->setTag(kPigeonholeTag);
        mineCard = card(kMineCardTag, m);
        pigeonholeCard = card(kPigeonholeCardTag, p);
        mine = m.get();
        pigeonhole = p.get();
    }
    bool open = checkPcatid == "0";
    mineCard->setHidden(!open);
    pigeonholeCard->setHidden(open);
    // Only the visible layout is filled; the hidden one may still hold another project's texts
    // until its tab is shown again.
    if (open) mine->applyData(row);
    else pigeonhole->applyData(row);
    // Set on reused views too, so the tag follows the project now shown.
    rowView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void CompanyProjectManagementListView::commonListItemSelected(long long itemId) {
    // The hub receives the selected tab, 0 or 1, as "pcatid".
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", common::fn::kProjectHub}, {"function", 0}, {"contentId", itemId}, {"pcatid", categoryId()}},
        "项目详情");
}

void CompanyProjectManagementListView::onAddProject() {
    doVelmorController_columnJSON_titleText(0, vm::Json{{"functionExt", common::fn::kNewProject}, {"function", 0}},
                                            "新建项目");
}

}  // namespace plugin_10034
