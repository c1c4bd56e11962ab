#include "ios/CompanyProjectOfApproveListView.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosRowOpening.h"
#include "common/projectapply/ProjectApplyTexts.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKMyReceiveProjectApprove.h"
#include "ios/VMKMySendProjectApprove.h"
#include "ios/VMKPigeonholeProjectApprove.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace projectapply = vm::common::projectapply;

namespace plugin_10037 {

namespace {
// Tags of the parts of a reusable row view.
constexpr int kSendTag = 201;
constexpr int kReceiveTag = 202;
constexpr int kPigeonholeTag = 203;
}  // namespace

void CompanyProjectOfApproveListView::init() {
    FunctionListController::init();
    setFunctionName(common::server::kProjectApplication);
    setFilterStyle(-1);
    setListMode(0);
    // checkPcatid starts as "0" (its default): every opening starts on the sent tab.
}

void CompanyProjectOfApproveListView::viewDidLoad() {
    FunctionListController::viewDidLoad();
    observeNotification(common::server::kProjectApplication, [this] { newProjectApplyAdded(); });
    getTableView()->setAllowsSelection(true);
    header_ = approval::TabHeader::create(this, projectapply::kIosTabs, VMPlugin::pluginImage("bluestick.png"),
                                          {[this] { onMineSendClick(); }, [this] { onMyReceiveClick(); },
                                           [this] { onPigeonholeClick(); }});
    getTableView()->setTableHeaderView(header_);
    images_ = RowImages{VMPlugin::pluginImage("at.png"), VMPlugin::pluginImage("timeClock.png"),
                        VMPlugin::pluginImage("address.png")};
    auto add = addRightBarButton(0);
    add->addTarget([this] { onAddNewApprove(); });
    doCategoryData();
}

void CompanyProjectOfApproveListView::doCategoryData() {
    FunctionListController::doCategoryData();
    if (header_) header_->showCounts();
}

void CompanyProjectOfApproveListView::chooseTab(int tab) {
    checkPcatid = std::to_string(tab);
    header_->choose(tab);
}

void CompanyProjectOfApproveListView::onMineSendClick() { chooseTab(approval::kSent); }
void CompanyProjectOfApproveListView::onMyReceiveClick() { chooseTab(approval::kReceived); }
void CompanyProjectOfApproveListView::onPigeonholeClick() { chooseTab(approval::kArchived); }

void CompanyProjectOfApproveListView::newProjectApplyAdded() { reloadData(true); }

void CompanyProjectOfApproveListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    vm::Json row = getDataAtIndex(rowIndex);
    auto* send = rowView->viewWithTagAs<VMKMySendProjectApprove>(kSendTag);
    auto* receive = rowView->viewWithTagAs<VMKMyReceiveProjectApprove>(kReceiveTag);
    auto* pigeonhole = rowView->viewWithTagAs<VMKPigeonholeProjectApprove>(kPigeonholeTag);
    if (!send || !receive || !pigeonhole) {
        rowView->setBackgroundColor(colorWithHexString("EEEEEE"));
        Rect card{0, 10, vmViewWidth(), 90};
        auto s = std::make_shared<VMKMySendProjectApprove>(card, &images_);
        auto r = std::make_shared<VMKMyReceiveProjectApprove>(card, &images_);
        auto p = std::make_shared<VMKPigeonholeProjectApprove>(card, &images_);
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
    send->setHidden(checkPcatid != "0");
    receive->setHidden(checkPcatid != "1");
    pigeonhole->setHidden(checkPcatid != "2");
    if (checkPcatid == "0") send->applyData(row);
    else if (checkPcatid == "1") receive->applyData(row);
    else if (checkPcatid == "2") pigeonhole->applyData(row);
    categoryType = objectForKey(row, "category");
    rowView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void CompanyProjectOfApproveListView::commonListItemSelected(long long itemId) {
    // The detail gets the tapped row's own "category", not that of the row filled last.
    approval::openRowDetail(*this, itemId, common::fn::kProjectApplicationDetail, projectapply::kDetailTitles);
}

void CompanyProjectOfApproveListView::onAddNewApprove() {
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", common::fn::kNewProjectApplication}, {"function", 0}}, "新建项目审批");
}

}  // namespace plugin_10037
