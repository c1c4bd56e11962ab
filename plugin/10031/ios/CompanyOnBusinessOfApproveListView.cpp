/*
 * Runs the iOS business trip list: three tabs over one function's records, with their counts in a
 * header above the table. Loading the view registers for trip notifications, builds the header and
 * then asks for the category data. A tab click goes to the header's choose, and the current
 * category picks which of three row classes draws a record. A notification under the trip
 * function's name reloads the list.
 */
#include "ios/CompanyOnBusinessOfApproveListView.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosListRows.h"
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
    // The header has to exist before the doCategoryData call at the end, which would otherwise
    // skip the counts.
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
    // The null check covers a call made before viewDidLoad has created the header.
    if (header_) header_->showCounts();
}

// This and the next two handlers use header_ directly, so they can run only after viewDidLoad.
void CompanyOnBusinessOfApproveListView::onMineSendClick() { header_->choose(approval::kSent); }
void CompanyOnBusinessOfApproveListView::onMyReceiveClick() { header_->choose(approval::kReceived); }
void CompanyOnBusinessOfApproveListView::onPigeonholeClick() { header_->choose(approval::kArchived); }

void CompanyOnBusinessOfApproveListView::newApplyAdded() { reloadData(true); }

void CompanyOnBusinessOfApproveListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    vm::Json row = getDataAtIndex(rowIndex);
    // The three row classes stand in the same order as the tab handlers given to the header;
    // changing one order means changing the other.
    approval::IosTabRows<VMKMySendBusinessApprove, VMKMyReceiveBusinessApprove, VMKPigeonholeBusinessApprove>::of(
        *rowView, vmViewWidth())
        .fill(categoryId(), row);
    // The tag ties the view to the request's id rather than to its position in the list.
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
