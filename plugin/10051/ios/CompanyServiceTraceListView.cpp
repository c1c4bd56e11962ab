/*
 * Lists the service traces of the selected tab and opens a trace's detail or the form for a new
 * one. checkPcatid holds the selected tab as text and steers both the row height and the card that
 * gets filled. The three tab callbacks meet in chooseTab, which changes it, while a notification
 * under the service trace's function name reloads the list.
 */
#include "ios/CompanyServiceTraceListView.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosRowOpening.h"
#include "common/approval/IosListRows.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKMyReceiveServiceTrace.h"
#include "ios/VMKMySendServiceTrace.h"
#include "ios/VMKPigeonholeServiceTrace.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10051 {

namespace {
const approval::TabTexts kTabs{{"我发起的", "我收到的", "归档"}, "33B5E5", "666666"};
// The detail's title: the user's own trace at status 0 or 5, the user's own otherwise, and the
// proposer's name with the suffix for anyone else's.
const approval::DetailTitles kTitles{"发起服务跟踪", "我的服务跟踪", "的服务跟踪", "serviceTrackerstatus", "proposer",
                                     "proposerName"};
}  // namespace

void CompanyServiceTraceListView::init() {
    FunctionListController::init();
    setFunctionName(common::server::kServiceTrace);
    setFilterStyle(-1);
    setListMode(0);
}

void CompanyServiceTraceListView::viewDidLoad() {
    FunctionListController::viewDidLoad();
    observeNotification(common::server::kServiceTrace, [this] { newServiceAdded(); });
    getTableView()->setAllowsSelection(true);
    // The callbacks stand in the order of the captions in kTabs: sent, received, archived.
    header_ = approval::TabHeader::create(this, kTabs, VMPlugin::pluginImage("bluestick.png"),
                                          {[this] { onMineSendClick(); }, [this] { onMyReceiveClick(); },
                                           [this] { onPigeonholeClick(); }});
    getTableView()->setTableHeaderView(header_);
    auto add = addRightBarButton(0);
    add->addTarget([this] { onAddNewSercieTrace(); });
    // Comes after the header is created, because doCategoryData shows the counts only when header_
    // is set.
    doCategoryData();
}

void CompanyServiceTraceListView::doCategoryData() {
    FunctionListController::doCategoryData();
    // The check covers a call that comes before viewDidLoad has created the header.
    if (header_) header_->showCounts();
}

// Rows of the sent tab are 100 high; the others get 120, which is 10 more than the card height of
// 110 set in commonListSetContentAtIndex_itemIndex.
double CompanyServiceTraceListView::commonListHeightForRow(int) { return checkPcatid == "0" ? 100 : 120; }

void CompanyServiceTraceListView::chooseTab(int tab) {
    // Set before the header is told, so that whatever choose sets off already reads the new tab.
    checkPcatid = std::to_string(tab);
    header_->choose(tab);
}

void CompanyServiceTraceListView::onMineSendClick() { chooseTab(approval::kSent); }
void CompanyServiceTraceListView::onMyReceiveClick() { chooseTab(approval::kReceived); }
void CompanyServiceTraceListView::onPigeonholeClick() { chooseTab(approval::kArchived); }

void CompanyServiceTraceListView::newServiceAdded() { reloadData(true); }

void CompanyServiceTraceListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& itemView, int itemIndex) {
    const vm::Json& row = getDataAtIndex(itemIndex);
    using Rows = approval::IosTabRows<VMKMySendServiceTrace, VMKMyReceiveServiceTrace, VMKPigeonholeServiceTrace>;
    auto rows = Rows::of(*itemView, vmViewWidth(), [](Rows& built) {
        // A received or archived card has a further line: the person in charge and the handler.
        for (vm::ios::View* card : {static_cast<vm::ios::View*>(built.received), static_cast<vm::ios::View*>(built.archived)}) {
            Rect f = card->frame();
            // Only the height changes; the position and the width stay as they were built.
            card->setFrame(Rect{f.x, f.y, f.width, 110});
        }
    });
    // Turns the text from chooseTab back into the tab number that picks the card: "1" gives 1.
    // Text that does not start with a number would give 0.
    rows.fill(std::atoi(checkPcatid.c_str()), row);
    itemView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void CompanyServiceTraceListView::commonListItemSelected(long long itemId) {
    // The tap brings only the item's id, but the title depends on the row's status and proposer,
    // so the row is looked up again and compared with the logged-in user's id.
    vm::Json row = approval::rowOfItem(*this, itemId);
    vm::Json login = CompanyModel::sharedModel().getLoginInfo();
    std::string title = approval::iosDetailTitle(row, objectForKey(login, "userid"), kTitles);
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", common::fn::kServiceTraceDetail}, {"function", 0}, {"contentId", itemId}}, title);
}

void CompanyServiceTraceListView::onAddNewSercieTrace() {
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", common::fn::kNewServiceTrace}, {"function", 0}}, "发起服务跟踪");
}

}  // namespace plugin_10051
