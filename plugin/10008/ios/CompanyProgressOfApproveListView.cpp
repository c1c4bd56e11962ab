#include "ios/CompanyProgressOfApproveListView.h"

#include <algorithm>

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/application/ApplicationCodes.h"
#include "common/approval/ApprovalRecord.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;
namespace application = vm::common::application;
namespace approval = vm::common::approval;

namespace plugin_10008 {

namespace {
// The widest a title is drawn; a wider one is cut there.
constexpr double kTitleCap = 230;
const Font kTitleFont{17, true};
const Color kAccent = colorWithHexString("45bde4");

// The parts of a reusable row view, found again by their tags.
enum Tag { kTitle = 8101, kPriority, kState, kBody, kCaption, kProposer, kDate, kTime };

// A part of the row view (never the row view itself, which carries the row's id as its tag).
template <class T>
T* part(View& row, int tag) {
    for (auto& child : row.children())
        if (auto* v = dynamic_cast<View*>(child.get()))
            if (auto* found = dynamic_cast<T*>(v->viewWithTag(tag))) return found;
    return nullptr;
}

LabelPtr addLabel(View& into, int tag, Rect frame, Font font, Color colour) {
    auto l = Label::create(frame);
    l->setTag(tag);
    l->setFont(font);
    l->setTextColor(colour);
    into.addSubview(l);
    return l;
}

void buildRow(View& row, double w) {
    row.setBackgroundColor(colors::white());
    addLabel(row, kTitle, Rect{10, 10, kTitleCap, 25}, kTitleFont, colors::black());
    auto priority = ImageView::create(Rect{15, 15, 16, 16});
    priority->setTag(kPriority);
    row.addSubview(priority);
    auto state = ImageView::create(Rect{w - 50, 10, 40, 20});
    state->setTag(kState);
    row.addSubview(state);
    addLabel(row, kBody, Rect{10, 40, w - 20, 70}, systemFontOfSize(14), colors::darkGray())->setNumberOfLines(0);
    addLabel(row, kCaption, Rect{10, 112, 70, 20}, systemFontOfSize(13), colors::gray())->setText("申请人：");
    addLabel(row, kProposer, Rect{75, 112, w - 215, 20}, systemFontOfSize(13), kAccent);
    addLabel(row, kDate, Rect{w - 130, 112, 78, 20}, systemFontOfSize(13), colors::gray());
    addLabel(row, kTime, Rect{w - 50, 112, 40, 20}, systemFontOfSize(13), colors::gray());
}
}  // namespace

void CompanyProgressOfApproveListView::init() {
    FunctionListController::init();
    setFunctionName(common::server::kApplication);
    setFilterStyle(-1);
    setListMode(0);
}

void CompanyProgressOfApproveListView::viewDidLoad() {
    FunctionListController::viewDidLoad();
    getTableView()->setAllowsSelection(true);
    addRightBarButton(0)->addTarget([this] { onAddNewApprove(); });
}

void CompanyProgressOfApproveListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    vm::Json row = getDataAtIndex(rowIndex);
    double w = vmViewWidth();
    if (!part<Label>(*rowView, kTitle)) buildRow(*rowView, w);
    auto* title = part<Label>(*rowView, kTitle);
    auto* priority = part<ImageView>(*rowView, kPriority);
    auto* state = part<ImageView>(*rowView, kState);
    auto* body = part<Label>(*rowView, kBody);
    auto* caption = part<Label>(*rowView, kCaption);
    auto* proposer = part<Label>(*rowView, kProposer);
    auto* date = part<Label>(*rowView, kDate);
    auto* time = part<Label>(*rowView, kTime);
    if (!title || !priority || !state || !body || !caption || !proposer || !date || !time) return;

    title->setText(stringForKey(row, "title"));
    double drawn = std::min(vm::ui::textWidth(title->text(), kTitleFont), kTitleCap);
    Rect f = title->frame();
    title->setFrame(Rect{f.x, f.y, drawn, f.height});
    std::string priorityImage = application::iosPriorityImage(objectForKey(row, "priority"));
    priority->setImage(priorityImage.empty() ? nullptr : VMPlugin::pluginImage(priorityImage));
    Rect p = priority->frame();
    priority->setFrame(Rect{f.x + drawn + 5, p.y, p.width, p.height});
    state->setImage(VMPlugin::pluginImage(application::iosStateImage(objectForKey(row, "applystatus"))));
    body->setText(stringForKey(row, "body"));
    std::string name = stringForKey(row, "proposerName");
    caption->setHidden(name.empty());
    proposer->setHidden(name.empty());
    proposer->setText(name);
    date->setText(approval::timeOfKey(row, "time", "%Y.%m.%d"));
    time->setText(approval::timeOfKey(row, "time", "%H:%M"));
    rowView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void CompanyProgressOfApproveListView::commonListItemSelected(long long itemId) {
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", common::fn::kApplicationDetail}, {"function", 0}, {"contentId", itemId}, {"catid", 1}},
        "审批详情");
}

void CompanyProgressOfApproveListView::onAddNewApprove() {
    doVelmorController_columnJSON_titleText(0, vm::Json{{"functionExt", common::fn::kNewApplication}, {"function", 0}},
                                            "新建流程");
}

}  // namespace plugin_10008
