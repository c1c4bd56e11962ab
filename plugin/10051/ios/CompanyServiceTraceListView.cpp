#include "ios/CompanyServiceTraceListView.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosRowOpening.h"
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
// Tags of the three layouts of a reusable row view.
constexpr int kSendTag = 201;
constexpr int kReceiveTag = 202;
constexpr int kPigeonholeTag = 203;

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
    header_ = approval::TabHeader::create(this, kTabs, VMPlugin::pluginImage("bluestick.png"),
                                          {[this] { onMineSendClick(); }, [this] { onMyReceiveClick(); },
                                           [this] { onPigeonholeClick(); }});
    getTableView()->setTableHeaderView(header_);
    auto add = addRightBarButton(0);
    add->addTarget([this] { onAddNewSercieTrace(); });
    doCategoryData();
}

void CompanyServiceTraceListView::doCategoryData() {
    FunctionListController::doCategoryData();
    if (header_) header_->showCounts();
}

double CompanyServiceTraceListView::commonListHeightForRow(int) { return checkPcatid == "0" ? 100 : 120; }

void CompanyServiceTraceListView::chooseTab(int tab) {
    checkPcatid = std::to_string(tab);
    header_->choose(tab);
}

void CompanyServiceTraceListView::onMineSendClick() { chooseTab(approval::kSent); }
void CompanyServiceTraceListView::onMyReceiveClick() { chooseTab(approval::kReceived); }
void CompanyServiceTraceListView::onPigeonholeClick() { chooseTab(approval::kArchived); }

void CompanyServiceTraceListView::newServiceAdded() { reloadData(true); }

void CompanyServiceTraceListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& itemView, int itemIndex) {
    const vm::Json& row = getDataAtIndex(itemIndex);
    auto* send = itemView->viewWithTagAs<VMKMySendServiceTrace>(kSendTag);
    auto* receive = itemView->viewWithTagAs<VMKMyReceiveServiceTrace>(kReceiveTag);
    auto* pigeonhole = itemView->viewWithTagAs<VMKPigeonholeServiceTrace>(kPigeonholeTag);
    if (!send || !receive || !pigeonhole) {
        itemView->setBackgroundColor(colorWithHexString("EEEEEE"));
        const double w = vmViewWidth();
        auto s = std::make_shared<VMKMySendServiceTrace>(Rect{0, 10, w, 90});
        auto r = std::make_shared<VMKMyReceiveServiceTrace>(Rect{0, 10, w, 110});
        auto p = std::make_shared<VMKPigeonholeServiceTrace>(Rect{0, 10, w, 110});
        s->setTag(kSendTag);
        r->setTag(kReceiveTag);
        p->setTag(kPigeonholeTag);
        for (auto& v : {ViewPtr(s), ViewPtr(r), ViewPtr(p)}) {
            v->setBackgroundColor(colors::white());
            itemView->addSubview(v);
        }
        send = s.get();
        receive = r.get();
        pigeonhole = p.get();
    }
    send->setHidden(checkPcatid != "0");
    receive->setHidden(checkPcatid != "1");
    pigeonhole->setHidden(checkPcatid != "2");
    if (checkPcatid == "0") send->applyData(row);
    else if (checkPcatid == "1") receive->applyData(row);
    else if (checkPcatid == "2") pigeonhole->applyData(row);
    itemView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void CompanyServiceTraceListView::commonListItemSelected(long long itemId) {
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
