#include "ios/CompanyOnBusinessOfApproveListView.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosRowOpening.h"
#include "common/trip/TripTexts.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKMyReceiveBusinessApprove.h"
#include "ios/VMKMySendBusinessApprove.h"
#include "ios/VMKPigeonholeBusinessApprove.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10031 {

namespace {
// Tags of the three layouts of a reusable row view.
constexpr int kSendTag = 301;
constexpr int kReceiveTag = 302;
constexpr int kPigeonholeTag = 303;

const approval::DetailTitles kTitles{"出差申请单", "我的出差审批", "的出差申请", "businessstatus"};
}  // namespace

void CompanyOnBusinessOfApproveListView::init() {
    FunctionListController::init();
    setFunctionName(common::server::kTrip);
    setFilterStyle(-1);
    setListMode(0);
}

void CompanyOnBusinessOfApproveListView::viewDidLoad() {
    FunctionListController::viewDidLoad();
    observeNotification(common::server::kTrip, [this] { newApplyAdded(); });
    getTableView()->setAllowsSelection(true);
    header_ = approval::TabHeader::create(this, common::trip::kIosTabs, VMPlugin::pluginImage("bluestick.png"),
                                          {[this] { onMineSendClick(); }, [this] { onMyReceiveClick(); },
                                           [this] { onPigeonholeClick(); }});
    getTableView()->setTableHeaderView(header_);
    auto add = addRightBarButton(0);
    add->addTarget([this] { onAddNewApprove(); });
    doCategoryData();
}

void CompanyOnBusinessOfApproveListView::doCategoryData() {
    FunctionListController::doCategoryData();
    if (header_) header_->showCounts();
}

void CompanyOnBusinessOfApproveListView::onMineSendClick() { header_->choose(approval::kSent); }
void CompanyOnBusinessOfApproveListView::onMyReceiveClick() { header_->choose(approval::kReceived); }
void CompanyOnBusinessOfApproveListView::onPigeonholeClick() { header_->choose(approval::kArchived); }

void CompanyOnBusinessOfApproveListView::newApplyAdded() { reloadData(true); }

void CompanyOnBusinessOfApproveListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    vm::Json row = getDataAtIndex(rowIndex);
    auto* send = rowView->viewWithTagAs<VMKMySendBusinessApprove>(kSendTag);
    auto* receive = rowView->viewWithTagAs<VMKMyReceiveBusinessApprove>(kReceiveTag);
    auto* pigeonhole = rowView->viewWithTagAs<VMKPigeonholeBusinessApprove>(kPigeonholeTag);
    if (!send || !receive || !pigeonhole) {
        rowView->setBackgroundColor(colorWithHexString("EEEEEE"));
        Rect card{0, 10, vmViewWidth(), 90};
        auto s = std::make_shared<VMKMySendBusinessApprove>(card);
        auto r = std::make_shared<VMKMyReceiveBusinessApprove>(card);
        auto p = std::make_shared<VMKPigeonholeBusinessApprove>(card);
        s->setTag(kSendTag);
        r->setTag(kReceiveTag);
        p->setTag(kPigeonholeTag);
        for (auto& v : {ViewPtr(s), ViewPtr(r), ViewPtr(p)}) {
            v->setBackgroundColor(colors::white());
            rowView->addSubview(v);
        }
        send = s.get();
        receive = r.get();
        pigeonhole = p.get();
    }
    long long tab = categoryId();
    send->setHidden(tab != approval::kSent);
    receive->setHidden(tab != approval::kReceived);
    pigeonhole->setHidden(tab != approval::kArchived);
    if (tab == approval::kSent) send->applyData(row);
    else if (tab == approval::kReceived) receive->applyData(row);
    else if (tab == approval::kArchived) pigeonhole->applyData(row);
    rowView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void CompanyOnBusinessOfApproveListView::commonListItemSelected(long long itemId) {
    approval::openRowDetail(*this, itemId, common::fn::kTripDetail, kTitles);
}

void CompanyOnBusinessOfApproveListView::onAddNewApprove() {
    doVelmorController_columnJSON_titleText(0, vm::Json{{"functionExt", common::fn::kNewTrip}, {"function", 0}},
                                            "出差申请单");
}

}  // namespace plugin_10031
