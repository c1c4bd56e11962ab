#include "ios/CompanyVacationOfApproveListView.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/approval/ApprovalRecord.h"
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
// Tags of the parts of a reusable row view.
constexpr int kSendTag = 201;
constexpr int kReceiveTag = 202;
constexpr int kPigeonholeTag = 203;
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
    doCategoryData();
}

void CompanyVacationOfApproveListView::doCategoryData() {
    FunctionListController::doCategoryData();
    if (header_) header_->showCounts();
}

void CompanyVacationOfApproveListView::chooseTab(int tab) {
    checkPcatid = std::to_string(tab);
    header_->choose(tab);
}

void CompanyVacationOfApproveListView::onMineSendClick() { chooseTab(approval::kSent); }
void CompanyVacationOfApproveListView::onMyReceiveClick() { chooseTab(approval::kReceived); }
void CompanyVacationOfApproveListView::onPigeonholeClick() { chooseTab(approval::kArchived); }

void CompanyVacationOfApproveListView::newDataAdded() { reloadData(true); }

void CompanyVacationOfApproveListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    const vm::Json& row = getDataAtIndex(rowIndex);
    auto* send = rowView->viewWithTagAs<VMKMySendApprove>(kSendTag);
    auto* receive = rowView->viewWithTagAs<VMKMyReceiveApprove>(kReceiveTag);
    auto* pigeonhole = rowView->viewWithTagAs<VMKPigeonholeApprove>(kPigeonholeTag);
    auto* mark = rowView->viewWithTagAs<ImageView>(kCopyToMarkTag);
    if (!send || !receive || !pigeonhole || !mark) {
        rowView->setBackgroundColor(colorWithHexString("EEEEEE"));
        Rect card{0, 10, vmViewWidth(), 90};
        auto s = std::make_shared<VMKMySendApprove>(card);
        auto r = std::make_shared<VMKMyReceiveApprove>(card);
        auto p = std::make_shared<VMKPigeonholeApprove>(card);
        s->setTag(kSendTag);
        r->setTag(kReceiveTag);
        p->setTag(kPigeonholeTag);
        auto m = ImageView::create(Rect{card.width - 25, 8, 15, 15});
        m->setImage(VMPlugin::pluginImage("at.png"));
        m->setTag(kCopyToMarkTag);
        m->setHidden(true);
        r->addSubview(m);
        for (auto& v : {ViewPtr(s), ViewPtr(r), ViewPtr(p)}) {
            v->setBackgroundColor(colors::white());
            rowView->addSubview(v);
        }
        send = s.get();
        receive = r.get();
        pigeonhole = p.get();
        mark = m.get();
    }
    send->setHidden(checkPcatid != "0");
    receive->setHidden(checkPcatid != "1");
    pigeonhole->setHidden(checkPcatid != "2");
    if (checkPcatid == "0") {
        send->applyData(row);
    } else if (checkPcatid == "1") {
        mark->setHidden(!approval::isCopyToPerson(objectForKey(row, "personType")));
        receive->applyData(row);
    } else if (checkPcatid == "2") {
        pigeonhole->applyData(row);
    }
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
