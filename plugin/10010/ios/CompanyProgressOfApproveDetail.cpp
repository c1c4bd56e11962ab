/*
 * Shows one application on iOS and lets the approver whose turn it is decide on it. viewDidLoad
 * builds the views and asks for the record; updateDataViews puts it in detailData, from which
 * applyData and showApproveListView draw. The written opinion lives in the same object under
 * "replyBody", so a newly loaded record replaces it as well. Changes of content end in layout,
 * which stacks the parts by their current heights. A decision leaves through decide and its result
 * arrives in confirmRequestFinished_request.
 */
#include "ios/CompanyProgressOfApproveDetail.h"

#include <algorithm>

#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/application/ApplicationCodes.h"
#include "common/approval/ApprovalRecord.h"
#include "common/ios/FormRows.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/Button.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKReplyWriter.h"

using namespace vm::ios;
namespace common = vm::common;
namespace application = vm::common::application;
namespace approval = vm::common::approval;

namespace plugin_10010 {

namespace {
const Font kNameFont{14, false};
const Font kBoxFont{15, false};
constexpr double kLine = 20;
constexpr double kOpinionHeight = 110;
// This gives 170: the opinion area of 110, a gap of 10, buttons of 40 and 10 left below them.
constexpr double kPanelHeight = kOpinionHeight + 60;

LabelPtr addLabel(View& into, Rect frame, Font font, Color colour, const std::string& text = "") {
    auto l = common::addLabel(into, frame, text, font);
    l->setTextColor(colour);
    return l;
}

// An empty name means that there is no image to show, and gives null without a lookup.
ImagePtr imageOrNone(const std::string& name) { return name.empty() ? nullptr : VMPlugin::pluginImage(name); }
}  // namespace

void CompanyProgressOfApproveDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kApplication);
}

void CompanyProgressOfApproveDetail::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    double w = vmViewWidth();
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    view()->addSubview(scroll_);

    portrait_ = ImageView::create(Rect{10, 10, 50, 50});
    scroll_->addSubview(portrait_);
    title_ = addLabel(*scroll_, Rect{70, 10, w - 130, 25}, boldSystemFontOfSize(17), colors::black());
    state_ = ImageView::create(Rect{w - 50, 12, 40, 20});
    scroll_->addSubview(state_);
    // The width starts at 0 because applyData measures the name and then moves the date and time
    // to follow it.
    name_ = addLabel(*scroll_, Rect{70, 38, 0, kLine}, kNameFont, colors::gray());
    date_ = addLabel(*scroll_, Rect{70, 38, 80, kLine}, kNameFont, colors::gray());
    time_ = addLabel(*scroll_, Rect{150, 38, 45, kLine}, kNameFont, colors::gray());

    body_ = addLabel(*scroll_, Rect{10, 70, w - 20, kLine}, systemFontOfSize(15), colors::black());
    // Zero lines means no limit, so a long body wraps and layout can give the label its full text
    // height.
    body_->setNumberOfLines(0);
    // The y of 0 here and for the image, boxes and panel below is a placeholder. layout sets the
    // real position, which depends on the height of the body.
    priorityCaption_ = addLabel(*scroll_, Rect{10, 0, 55, kLine}, systemFontOfSize(15), colors::gray(), "优先级:");
    priority_ = ImageView::create(Rect{65, 0, 16, 16});
    scroll_->addSubview(priority_);

    boxes_ = View::create(Rect{0, 0, w, 0});
    scroll_->addSubview(boxes_);

    panel_ = View::create(Rect{10, 0, w - 20, kPanelHeight});
    panel_->setHidden(true);
    auto area = View::create(Rect{0, 0, w - 20, kOpinionHeight});
    area->setBorder(1, colors::lightGray());
    area->setCornerRadius(5);
    area->setBackgroundColor(colors::white());
    area->addTapGesture([this] { onReplyEditClicked(); });
    hint_ = addLabel(*area, Rect{5, 5, w - 30, kLine}, systemFontOfSize(15), colors::lightGray(), "批复意见");
    opinion_ = addLabel(*area, Rect{5, 28, w - 30, kOpinionHeight - 33}, systemFontOfSize(15), colors::black());
    opinion_->setNumberOfLines(0);
    panel_->addSubview(area);
    // The halves leave a gap of 10 between the buttons. With w = 320, half is 150: the first
    // button runs from 0 to 145 and the second from 155 to 300.
    double half = (w - 20) / 2;
    auto disagree = Button::create(Rect{0, kOpinionHeight + 10, half - 5, 40});
    disagree->setTitle("不同意");
    disagree->setBackgroundColor(colors::gray());
    disagree->addTarget([this] { onDisagreeClick(); });
    panel_->addSubview(disagree);
    auto agree = Button::create(Rect{half + 5, kOpinionHeight + 10, half - 5, 40});
    agree->setTitle("同意");
    agree->setBackgroundColor(colorWithHexString("45bde4"));
    agree->addTarget([this] { onAgreeClick(); });
    panel_->addSubview(agree);
    scroll_->addSubview(panel_);

    // The first layout runs on empty views, so the positions and the scroll size are valid before
    // the record arrives.
    layout();
    reloadData(true);
}

void CompanyProgressOfApproveDetail::updateDataViews() {
    detailData = getItemDetailData();
    // Anything but an object becomes an empty object, so the key lookups that follow find nothing
    // instead of meeting another type.
    if (!detailData.is_object()) detailData = vm::Json::object();
    applyData();
    showApproveListView();
}

// Compares both ids as text. An empty user id is refused first, as it would otherwise match an
// empty "nowapproverID" and open the panel.
bool CompanyProgressOfApproveDetail::isCurrentApprover() const {
    vm::Json now = objectForKey(detailData, "nowapproverID");
    if (isObjectNull(now)) return false;
    std::string self = stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid");
    return !self.empty() && stringValue(now) == self;
}

// Runs after a load and also when the opinion editor stores its text, so it fills everything
// except the decision boxes, which an edited opinion does not change. It does nothing until
// viewDidLoad has made the views.
void CompanyProgressOfApproveDetail::applyData() {
    if (!title_) return;
    portrait_->setImageWithURL(common::userPortraitUrl(stringForKey(detailData, "proposerID")));
    title_->setText(stringForKey(detailData, "title"));
    state_->setImage(VMPlugin::pluginImage(application::iosStateImage(objectForKey(detailData, "applystatus"))));
    name_->setText(stringForKey(detailData, "proposerName"));
    double nameWidth = vm::ui::textWidth(name_->text(), kNameFont);
    Rect f = name_->frame();
    // The date starts 8 after the measured name and the time directly after the date. A name 42
    // wide puts the date at 70 + 42 + 8 = 120 and, the date being 80 wide, the time at 200.
    name_->setFrame(Rect{f.x, f.y, nameWidth, f.height});
    date_->setText(approval::timeOfKey(detailData, "time", "%Y.%m.%d"));
    f = date_->frame();
    date_->setFrame(Rect{70 + nameWidth + 8, f.y, f.width, f.height});
    time_->setText(approval::timeOfKey(detailData, "time", "%H:%M"));
    time_->setFrame(Rect{date_->frame().right(), f.y, time_->frame().width, f.height});

    body_->setText(stringForKey(detailData, "body"));
    priority_->setImage(imageOrNone(application::iosPriorityImage(objectForKey(detailData, "priority"))));
    opinion_->setText(stringForKey(detailData, "replyBody"));
    // The hint depends on whether the area was ever tapped, not on whether an opinion is written.
    hint_->setHidden(!hintShown_);
    panel_->setHidden(!isCurrentApprover());
    // Must come last, since the new body text changes its height and the panel may have just
    // appeared or gone.
    layout();
}

void CompanyProgressOfApproveDetail::showApproveListView() {
    if (!boxes_) return;
    // Emptied first, because showApproveLabel places each box below the last one it finds here.
    boxes_->removeAllChildren();
    vm::Json list = objectForKey(detailData, "replylist");
    if (list.is_array())
        for (std::size_t i = 1; i <= list.size(); ++i) showApproveLabel(static_cast<int>(i));
    layout();
}

// Adds the box of one decision. idx counts from 1, so idx 1 reads list[0], and an index outside
// the list adds nothing. The calls have to follow the order of the list, as each box goes 10 below
// the one added before it.
void CompanyProgressOfApproveDetail::showApproveLabel(int idx) {
    // The list is held in a local because entry is a reference into it.
    vm::Json list = objectForKey(detailData, "replylist");
    if (!list.is_array() || idx < 1 || static_cast<std::size_t>(idx) > list.size()) return;
    const vm::Json& entry = list[static_cast<std::size_t>(idx - 1)];
    double w = boxes_->frame().width - 20;
    double top = 0;
    if (!boxes_->children().empty())
        if (auto* last = dynamic_cast<View*>(boxes_->children().back().get())) top = last->frame().bottom() + 10;
    auto box = View::create(Rect{10, top, w, 0});
    box->setBorder(1, colors::lightGray());
    box->setCornerRadius(5);
    box->setBackgroundColor(colors::white());
    addLabel(*box, Rect{10, 8, w - 20, kLine}, kBoxFont, colors::darkGray(),
             "状    态：" + application::replyStatusWord(objectForKey(entry, "replystatus"), vm::sim::Os::Ios));
    addLabel(*box, Rect{10, 8 + kLine + 5, w - 20, kLine}, kBoxFont, colors::darkGray(),
             "审批人：" + stringForKey(entry, "approverName"));
    auto reply = addLabel(*box, Rect{10, 8 + (kLine + 5) * 2, w - 20, kLine}, kBoxFont, colors::darkGray(),
                          "批复意见：" + stringForKey(entry, "replyBody"));
    reply->setNumberOfLines(0);
    // The reply is the only line that can wrap, so the box gets its height after measuring it. The
    // reply starts at 8 + 25 * 2 = 58; with a text height of 54 the box becomes 58 + 54 + 8 = 120
    // high.
    double replyHeight = std::max(kLine, reply->textHeight());
    Rect r = reply->frame();
    reply->setFrame(Rect{r.x, r.y, r.width, replyHeight});
    box->setFrame(Rect{10, top, w, r.y + replyHeight + 8});
    boxes_->addSubview(box);
}

// Stacks body, priority line, boxes and panel from the top down. It computes everything from
// current heights, so it can be called again at any time. With a one-line body at 70, the priority
// line lands at 100 and, without boxes, the panel at 130; a visible panel ends at 300 and the
// content height is 320.
void CompanyProgressOfApproveDetail::layout() {
    if (!body_) return;
    Rect b = body_->frame();
    double bodyHeight = std::max(kLine, body_->textHeight());
    body_->setFrame(Rect{b.x, b.y, b.width, bodyHeight});
    double y = b.y + bodyHeight + 10;
    Rect c = priorityCaption_->frame();
    priorityCaption_->setFrame(Rect{c.x, y, c.width, c.height});
    Rect p = priority_->frame();
    priority_->setFrame(Rect{p.x, y + 2, p.width, p.height});
    y += kLine + 10;
    double boxesHeight = 0;
    // The last box ends lowest, so its bottom plus a gap of 10 is the container's height. Without
    // boxes the container takes no room.
    if (!boxes_->children().empty())
        if (auto* last = dynamic_cast<View*>(boxes_->children().back().get())) boxesHeight = last->frame().bottom() + 10;
    Rect bx = boxes_->frame();
    boxes_->setFrame(Rect{bx.x, y, bx.width, boxesHeight});
    y += boxesHeight;
    Rect pn = panel_->frame();
    panel_->setFrame(Rect{pn.x, y, pn.width, pn.height});
    // A hidden panel is still positioned but adds nothing to the scroll height.
    if (!panel_->isHidden()) y += kPanelHeight;
    scroll_->setContentSize(Size{scroll_->frame().width, y + 20});
}

void CompanyProgressOfApproveDetail::onReplyEditClicked() {
    hintShown_ = false;
    hint_->setHidden(true);
    auto editor = std::make_shared<VMKReplyWriter>();
    editor->init();
    // The editor starts from the held opinion, so a second edit continues the first.
    editor->contentText = stringForKey(detailData, "replyBody");
    // VMKReplyWriter::store finds its way back through this controller; without it the edited text
    // would go nowhere.
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

void CompanyProgressOfApproveDetail::onDisagreeClick() { decide(common::opinion::kNo); }
void CompanyProgressOfApproveDetail::onAgreeClick() { decide(common::opinion::kYes); }

// Hides the panel before sending, so that a second tap cannot send another decision while this one
// is under way. confirmRequestFinished_request shows it again if the decision does not go through.
// The opinion sent is the one held in detailData, not the text of the label.
void CompanyProgressOfApproveDetail::decide(const char* opinion) {
    panel_->setHidden(true);
    layout();
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kApplication),
                            {{"itemid", stringForKey(detailData, "itemid")},
                             {"opinion", opinion},
                             {"replyBody", stringForKey(detailData, "replyBody")}});
}

void CompanyProgressOfApproveDetail::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // A refusal or a failed transfer keeps the panel and the written opinion; only a decision
    // the server took reloads the record.
    if (!common::finishItemRequest(*this, finished, request, common::kNetworkError, [this] { reloadData(true); })) {
        panel_->setHidden(false);
        layout();
    }
}

}  // namespace plugin_10010
