/*
 * Shows the application list on iOS and opens the screens reached from it. init chooses the server
 * function and the list settings, and viewDidLoad allows selection and adds the add button. For
 * each row the list asks for, the record is fetched by index, the row's subviews are looked up by
 * tag or built if they are not there, and then filled. Tapping a row and tapping the add button
 * both end in a column JSON that names the function to open.
 */
#include "ios/CompanyProgressOfApproveListView.h"

#include <algorithm>

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/application/ApplicationCodes.h"
#include "common/approval/ApprovalRecord.h"
#include "common/ios/FormRows.h"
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
// The title is drawn and measured with this same font. If the two differed, the priority icon
// would no longer sit right behind the text.
const Font kTitleFont{17, true};
const Color kAccent = colorWithHexString("45bde4");

// The parts of a reusable row view, found again by their tags.
enum Tag { kTitle = 8101, kPriority, kState, kBody, kCaption, kProposer, kDate, kTime };

// The pointers are borrowed from the row view's children and are good only while the row keeps
// them. A part that was not found stays null, which complete() reports.
struct RowParts {
    Label *title = nullptr, *body = nullptr, *caption = nullptr, *proposer = nullptr, *date = nullptr, *time = nullptr;
    ImageView *priority = nullptr, *state = nullptr;
    bool complete() const { return title && body && caption && proposer && date && time && priority && state; }
};

// The parts are the row view's own subviews (the row view itself carries the row's id as its tag).
RowParts partsOf(View& row) {
    RowParts p;
    // Only direct children are searched, so the parts must not be wrapped in a container. A child
    // with a known tag but another class casts to null and counts as missing.
    for (auto& child : row.children()) {
        switch (child->tag) {
            case kTitle: p.title = dynamic_cast<Label*>(child.get()); break;
            case kPriority: p.priority = dynamic_cast<ImageView*>(child.get()); break;
            case kState: p.state = dynamic_cast<ImageView*>(child.get()); break;
            case kBody: p.body = dynamic_cast<Label*>(child.get()); break;
            case kCaption: p.caption = dynamic_cast<Label*>(child.get()); break;
            case kProposer: p.proposer = dynamic_cast<Label*>(child.get()); break;
            case kDate: p.date = dynamic_cast<Label*>(child.get()); break;
            case kTime: p.time = dynamic_cast<Label*>(child.get()); break;
            default: break;
        }
    }
    return p;
}

LabelPtr addLabel(View& into, int tag, Rect frame, Font font, Color colour) {
    auto l = common::addLabel(into, frame, "", font);
    l->setTag(tag);
    l->setTextColor(colour);
    return l;
}

// The frames fit the row height of 140 and the given width. On the bottom line with w = 320, the
// proposer runs from 75 to 180, the date from 190 to 268 and the time from 270 to 310, so a change
// to one width has to be carried over to its neighbours.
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
    RowParts p = partsOf(*rowView);
    // A row view that has not been filled before has none of the tagged parts. They are looked up
    // a second time after building, because p still holds the nulls of the first search.
    if (!p.complete()) {
        buildRow(*rowView, vmViewWidth());
        p = partsOf(*rowView);
    }

    p.title->setText(stringForKey(row, "title"));
    // The width comes from the text and not from the current frame, so a reused row does not
    // inherit the previous title's width. A title 100 points wide puts the icon at 10 + 100 + 5 =
    // 115; one of 400 is held to 230 and puts it at 245.
    double drawn = std::min(vm::ui::textWidth(p.title->text(), kTitleFont), kTitleCap);
    Rect f = p.title->frame();
    p.title->setFrame(Rect{f.x, f.y, drawn, f.height});
    std::string priorityImage = application::iosPriorityImage(objectForKey(row, "priority"));
    // Without a picture name the image is cleared, or a reused row would keep the icon of the
    // application it showed before.
    p.priority->setImage(priorityImage.empty() ? nullptr : VMPlugin::pluginImage(priorityImage));
    Rect icon = p.priority->frame();
    p.priority->setFrame(Rect{f.x + drawn + 5, icon.y, icon.width, icon.height});
    p.state->setImage(VMPlugin::pluginImage(application::iosStateImage(objectForKey(row, "applystatus"))));
    p.body->setText(stringForKey(row, "body"));
    std::string name = stringForKey(row, "proposerName");
    p.caption->setHidden(name.empty());
    p.proposer->setHidden(name.empty());
    // The move has to come after both empty() tests above, since name has no dependable content
    // afterwards.
    p.proposer->setText(std::move(name));
    // "yyyy.MM.dd HH:mm": the date, then the time of day.
    std::string when = approval::timeOfKey(row, "time", "%Y.%m.%d %H:%M");
    // "2024.03.05 14:30" splits into its first 10 characters and the rest from index 11, skipping
    // the blank. The size test on the next line matters for a short or empty text, where
    // substr(11) would throw.
    p.date->setText(when.substr(0, std::min<std::size_t>(when.size(), 10)));
    p.time->setText(when.size() > 11 ? when.substr(11) : std::string());
    // The id may happen to equal one of the part tags without harm, because partsOf looks at the
    // tags of the children and not at the row's own.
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
