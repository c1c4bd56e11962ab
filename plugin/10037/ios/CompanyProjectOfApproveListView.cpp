/*
 * Runs the iOS list of project applications, one table serving three tabs. checkPcatid is the
 * state they share: a tap in the header reaches chooseTab, which stores the tab and then tells the
 * header, and each row fill reads it back to choose the layout. The notification observed in
 * viewDidLoad reloads the list, while doCategoryData also refreshes the header's counts.
 */
#include "ios/CompanyProjectOfApproveListView.h"

#include <cstdlib>

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosListRows.h"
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
    // Comes last because the counts are shown in the header, which has to exist by now.
    doCategoryData();
}

void CompanyProjectOfApproveListView::doCategoryData() {
    FunctionListController::doCategoryData();
    // The header is null until viewDidLoad creates it, so an earlier call skips the counts.
    if (header_) header_->showCounts();
}

void CompanyProjectOfApproveListView::chooseTab(int tab) {
    // The tab is stored before the header is told, so rows filled in response already use the new
    // tab's layout.
    checkPcatid = std::to_string(tab);
    header_->choose(tab);
}

void CompanyProjectOfApproveListView::onMineSendClick() { chooseTab(approval::kSent); }
void CompanyProjectOfApproveListView::onMyReceiveClick() { chooseTab(approval::kReceived); }
void CompanyProjectOfApproveListView::onPigeonholeClick() { chooseTab(approval::kArchived); }

void CompanyProjectOfApproveListView::newProjectApplyAdded() { reloadData(true); }

void CompanyProjectOfApproveListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    vm::Json row = getDataAtIndex(rowIndex);
    using Rows = approval::IosTabRows<VMKMySendProjectApprove, VMKMyReceiveProjectApprove, VMKPigeonholeProjectApprove>;
    // The row types stand in tab order, and the stored text turns back into the tab number, "0"
    // being the sent tab. The rows receive the address of images_, which belongs to this
    // controller, so they must not use it after the controller is gone.
    Rows::of(*rowView, vmViewWidth(), {}, &images_).fill(std::atoi(checkPcatid.c_str()), row);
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
