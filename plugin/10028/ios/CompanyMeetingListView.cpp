/*
 * Shows the meeting minutes on iOS under a header with three tabs. A tab click stores the tab
 * number as text in checkPcatid and passes it to the header; row filling then compares that text
 * to pick one of three row views. Each reusable row holds all three, found again by tag. The list
 * reloads when the meeting notification arrives, and taps and the add button open further pages.
 */
#include "ios/CompanyMeetingListView.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/meeting/MinutesRecord.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKMineReceiveMeeting.h"
#include "ios/VMKMineSendMeeting.h"
#include "ios/VMKPigeonholeMeeting.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace meeting = vm::common::meeting;

namespace plugin_10028 {

namespace {
const approval::TabTexts kTabs{{"我发布的", "我收到的", "归档"}, "33B5E5", "969696"};

// Tags of the three row views of a reusable row.
constexpr int kSendTag = 201;
constexpr int kReceiveTag = 202;
constexpr int kPigeonholeTag = 203;
}  // namespace

void CompanyMeetingListView::init() {
    FunctionListController::init();
    setFunctionName(common::server::kMeeting);
    setFilterStyle(-1);
    setListMode(0);
    // checkPcatid starts as "0": every opening starts on the minutes published by the user.
}

void CompanyMeetingListView::viewDidLoad() {
    FunctionListController::viewDidLoad();
    observeNotification(common::server::kMeeting, [this] { newMeetingAdded(); });
    getTableView()->setAllowsSelection(true);
    // The callbacks are in tab order, matching the titles in kTabs.
    header_ = approval::TabHeader::create(this, kTabs, VMPlugin::pluginImage("bluestick.png"),
                                          {[this] { onMineSendClick(); }, [this] { onMineReceiveClick(); },
                                           [this] { onPigeonholeClick(); }});
    getTableView()->setTableHeaderView(header_);
    auto add = addRightBarButton(0);
    add->addTarget([this] { onAddNewMeeting(); });
    // Called once header_ exists, so that the first counts have a header to appear in.
    doCategoryData();
}

void CompanyMeetingListView::doCategoryData() {
    FunctionListController::doCategoryData();
    // header_ is null until viewDidLoad creates it; an earlier call runs just the base part.
    if (header_) header_->showCounts();
}

void CompanyMeetingListView::chooseTab(int tab) {
    // Set before the header is told, so that rows filled as a result of the choice already see the
    // new tab. Tab 2 becomes "2", which shows the pigeonhole view.
    checkPcatid = std::to_string(tab);
    header_->choose(tab);
}

void CompanyMeetingListView::onMineSendClick() { chooseTab(meeting::kPublishedByMe); }
void CompanyMeetingListView::onMineReceiveClick() { chooseTab(meeting::kReceived); }
void CompanyMeetingListView::onPigeonholeClick() { chooseTab(meeting::kArchived); }

void CompanyMeetingListView::newMeetingAdded() { reloadData(true); }

void CompanyMeetingListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& itemView, int itemIndex) {
    vm::Json row = getDataAtIndex(itemIndex);
    auto* send = itemView->viewWithTagAs<VMKMineSendMeeting>(kSendTag);
    auto* receive = itemView->viewWithTagAs<VMKMineReceiveMeeting>(kReceiveTag);
    auto* pigeonhole = itemView->viewWithTagAs<VMKPigeonholeMeeting>(kPigeonholeTag);
    // The three views are made together on first use and added to the row, which keeps them alive
    // after the local shared pointers end; the plain pointers below rely on that.
    if (!send || !receive || !pigeonhole) {
        Rect frame{0, 0, vmViewWidth(), 60};
        auto s = std::make_shared<VMKMineSendMeeting>(frame);
        auto r = std::make_shared<VMKMineReceiveMeeting>(frame);
        auto p = std::make_shared<VMKPigeonholeMeeting>(frame);
        s->setTag(kSendTag);
        r->setTag(kReceiveTag);
        p->setTag(kPigeonholeTag);
        for (auto& v : {ViewPtr(s), ViewPtr(r), ViewPtr(p)}) itemView->addSubview(v);
        send = s.get();
        receive = r.get();
        pigeonhole = p.get();
    }
    // All three flags are set each time, because a reused row may still show the view of the tab
    // chosen before.
    send->setHidden(checkPcatid != "0");
    receive->setHidden(checkPcatid != "1");
    pigeonhole->setHidden(checkPcatid != "2");
    // Just the visible view receives the record; the hidden ones keep old content until their tab
    // is chosen and they are filled.
    if (checkPcatid == "0") send->applyData(row);
    else if (checkPcatid == "1") receive->applyData(row);
    else if (checkPcatid == "2") pigeonhole->applyData(row);
    itemView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void CompanyMeetingListView::commonListItemSelected(long long itemId) {
    // The detail gets the list's current category along with the tapped id.
    vm::Json column{{"functionExt", common::fn::kMeetingDetail}, {"function", 0}, {"contentId", itemId},
                    {"pcatid", categoryId()}};
    doVelmorController_columnJSON_titleText(0, column, "会议纪要详情");
}

void CompanyMeetingListView::onAddNewMeeting() {
    doVelmorController_columnJSON_titleText(0, vm::Json{{"functionExt", common::fn::kNewMeeting}, {"function", 0}},
                                            "新建会议纪要");
}

}  // namespace plugin_10028
