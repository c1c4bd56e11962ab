/*
 * Runs the iOS list of leave requests with its three tabs. A tap on a tab reaches chooseTab, which
 * records the tab in checkPcatid and tells the header. When a row is drawn, checkPcatid decides
 * which of the three row views is filled, so it has to agree with the tab on show. A notification
 * for the leave function reloads the list.
 */
#include "ios/CompanyVacationOfApproveListView.h"

#include <cstdlib>

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosListRows.h"
#include "common/approval/IosRowOpening.h"
#include "common/leave/LeaveTexts.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/ImageView.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKMyReceiveApprove.h"
#include "ios/VMKMySendApprove.h"
#include "ios/VMKPigeonholeApprove.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10024 {

namespace {
// The tag of a received row's copy-to mark.
constexpr int kCopyToMarkTag = 204;

const approval::DetailTitles kTitles{"请假条", "我的请假审批", "的请假条"};
}  // namespace

void CompanyVacationOfApproveListView::init() {
    FunctionListController::init();
    setFunctionName(common::server::kLeave);
    setFilterStyle(-1);
    setListMode(0);
    // checkPcatid starts as "0" (its default): every opening starts on tab 0.
}

void CompanyVacationOfApproveListView::viewDidLoad() {
    FunctionListController::viewDidLoad();
    observeNotification(common::server::kLeave, [this] { newDataAdded(); });
    getTableView()->setAllowsSelection(true);
    header_ = approval::TabHeader::create(this, leave::kIosTabs, VMPlugin::pluginImage("bluestick.png"),
                                          {[this] { onMineSendClick(); }, [this] { onMyReceiveClick(); },
                                           [this] { onPigeonholeClick(); }});
    getTableView()->setTableHeaderView(header_);
    auto add = addRightBarButton(0);
    add->addTarget([this] { onAddNewApprove(); });
    // Called after the header exists, so that the counts have a place to appear.
    doCategoryData();
}

void CompanyVacationOfApproveListView::doCategoryData() {
    FunctionListController::doCategoryData();
    // header_ is null until viewDidLoad has created it, and a call before that only does the base
    // class's work.
    if (header_) header_->showCounts();
}

void CompanyVacationOfApproveListView::chooseTab(int tab) {
    // Set before the header is told, so rows drawn from that point on already use the new tab's
    // layout. header_ must exist here, which holds for taps since they come from the header
    // itself.
    checkPcatid = std::to_string(tab);
    header_->choose(tab);
}

void CompanyVacationOfApproveListView::onMineSendClick() { chooseTab(approval::kSent); }
void CompanyVacationOfApproveListView::onMyReceiveClick() { chooseTab(approval::kReceived); }
void CompanyVacationOfApproveListView::onPigeonholeClick() { chooseTab(approval::kArchived); }

void CompanyVacationOfApproveListView::newDataAdded() { reloadData(true); }

void CompanyVacationOfApproveListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    const vm::Json& row = getDataAtIndex(rowIndex);
    using Rows = approval::IosTabRows<VMKMySendApprove, VMKMyReceiveApprove, VMKPigeonholeApprove>;
    // The callback adds the mark to a freshly built set of row views; later fills find it again by
    // its tag. On a received card 300 wide the mark runs from 275 to 290, which leaves 10 at the
    // right edge.
    auto rows = Rows::of(*rowView, vmViewWidth(), [](Rows& built) {
        // The copy-to mark of a received row, at the card's top right.
        auto m = ImageView::create(Rect{built.received->frame().width - 25, 8, 15, 15});
        m->setImage(VMPlugin::pluginImage("at.png"));
        m->setTag(kCopyToMarkTag);
        m->setHidden(true);
        built.received->addSubview(m);
    });
    // The mark sits inside the received card, so only tab "1" needs it updated. It is set both
    // ways, shown or hidden, because a reused row still has the state of the request it showed
    // before.
    if (auto* mark = rowView->viewWithTagAs<ImageView>(kCopyToMarkTag); mark && checkPcatid == "1")
        mark->setHidden(!approval::isCopyToPerson(objectForKey(row, "personType")));
    rows.fill(std::atoi(checkPcatid.c_str()), row);
    rowView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void CompanyVacationOfApproveListView::commonListItemSelected(long long itemId) {
    approval::openRowDetail(*this, itemId, common::fn::kLeaveDetail, kTitles);
}

void CompanyVacationOfApproveListView::onAddNewApprove() {
    doVelmorController_columnJSON_titleText(0, vm::Json{{"functionExt", common::fn::kNewLeave}, {"function", 0}},
                                            "新建请假条");
}

}  // namespace plugin_10024
