/*
 * Builds the form for a new application on iOS, keeps its approver chain and sends it. Picking and
 * deleting an approver both end in rebuildUserListView, which moves the controls below the rows
 * and copies the chain into detailData. Publishing takes separate steps: onDoPublishClick checks
 * the input and shows an alert, onDoConfirmPublishClick posts the request, and
 * confirmRequestFinished_request deals with the answer. The priority has no variable of its own;
 * it is read from which of two buttons is hidden.
 */
#include "ios/VMKNewProgressOfApproveView.h"

#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/approval/PickRules.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/ImageView.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMPublishAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10009 {

namespace {
constexpr double kBoxHeight = 40;
// Approver rows are 50 points apart; the first stands where the add-approver row stands
// while there is none.
constexpr double kStep = 50;
// Follows from the fixed frames in viewDidLoad: the priority row starts at 224 and is 40 high, and
// a gap of 10 gives 274. A change to the title, body or priority boxes has to be carried over to
// this value.
constexpr double kMemberTop = 274;
// Measured from the top of the add row, not from its end: 40 of the 60 points are the row itself,
// which leaves 20 free above the button.
constexpr double kPublishGap = 60;
constexpr double kPublishHeight = 44;
// The title's limit: "15字", 45 bytes.
constexpr std::size_t kTitleBytes = 45;

// A member already in the chain is refused as oneself is.
const approval::ChainRuleTexts kChainRules{.self = "不可向自己发送审批！", .inChain = "该审批人已存在！"};

// The box is already placed in the parent when it is returned. Whatever is put into it takes
// frames relative to the box, not to the scroll view.
ViewPtr roundedBox(View& into, Rect frame) {
    auto box = common::addRowPanel(into, frame);
    box->setCornerRadius(5);
    return box;
}
}  // namespace

void VMKNewProgressOfApproveView::init() { FunctionDetailEmptyController::init(); }

void VMKNewProgressOfApproveView::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    double w = vmViewWidth();
    double inner = w - 20;
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    // A tap beside the inputs ends the editing, and that is also the moment the title's length is
    // checked.
    scroll_->addTapGesture([this] { onDismissKeyBord(); });
    view()->addSubview(scroll_);

    auto titleBox = roundedBox(*scroll_, Rect{10, 10, inner, kBoxHeight + 4});
    title_ = TextField::create(Rect{10, 2, inner - 20, kBoxHeight});
    title_->setPlaceholder("标题");
    title_->setFont(systemFontOfSize(16));
    titleBox->addSubview(title_);

    auto bodyBox = roundedBox(*scroll_, Rect{10, 64, inner, 150});
    bodyBox->addTapGesture([this] { onContentEditClicked(); });
    // Added before the text view, so it lies underneath; it can be seen only because the text
    // view's background is clear.
    bodyPlaceholder_ = common::addLabel(*bodyBox, Rect{10, 8, 60, 20}, "正文", 16);
    bodyPlaceholder_->setTextColor(colors::lightGray());
    body_ = TextView::create(Rect{5, 5, inner - 10, 140});
    body_->setFont(systemFontOfSize(16));
    body_->setBackgroundColor(colors::clear());
    body_->addTapGesture([this] { onContentEditClicked(); });
    // Editing can also begin without passing through onContentEditClicked, so the placeholder is
    // hidden here as well.
    body_->didBeginEditing = [this] { bodyPlaceholder_->setHidden(true); };
    bodyBox->addSubview(body_);

    auto priorityRow = roundedBox(*scroll_, Rect{10, 224, inner, kBoxHeight});
    common::addLabel(*priorityRow, Rect{10, 0, 80, kBoxHeight}, "优先级", 16);
    // Both priority buttons share this frame and exactly one is visible at a time. A tap on the
    // visible one hides it and uncovers the other; the form starts with the normal one.
    Rect switchFrame{inner - 75, 7, 60, 26};
    normal_ = Button::create(switchFrame);
    normal_->setImage(VMPlugin::pluginImage("common.png"));
    normal_->addTarget([this] { onNormalImageChangeClick(); });
    priorityRow->addSubview(normal_);
    urgent_ = Button::create(switchFrame);
    urgent_->setImage(VMPlugin::pluginImage("hurry.png"));
    urgent_->setHidden(true);
    urgent_->addTarget([this] { onUrgentImageChangeClick(); });
    priorityRow->addSubview(urgent_);

    addRow_ = roundedBox(*scroll_, Rect{10, kMemberTop, inner, kBoxHeight});
    common::addLabel(*addRow_, Rect{10, 0, inner - 40, kBoxHeight}, "添加审批人", 16);
    auto arrow = ImageView::create(Rect{inner - 23, (kBoxHeight - 14) / 2, 8, 14});
    arrow->setImage(VMPlugin::pluginImage("rightImg.png"));
    addRow_->addSubview(arrow);
    addRow_->addTapGesture([this] { onAddLinkTapClicked(); });

    // These first positions are those of a form without approvers. rebuildUserListView uses the
    // same constants, so a change to the spacing stays consistent in both places.
    publish_ = Button::create(Rect{10, kMemberTop + kPublishGap, inner, kPublishHeight});
    publish_->setTitle("发布");
    publish_->setTitleColor(colors::white());
    publish_->setBackgroundColor(colorWithHexString("45bde4"));
    publish_->addTarget([this] { onDoPublishClick(); });
    scroll_->addSubview(publish_);
    scroll_->setContentSize(Size{w, kMemberTop + kPublishGap + kPublishHeight + 20});

    approval::ApproverRowLook look;
    look.caption = "";
    look.namePrefix = "  ";
    look.deleteText = "删除";
    look.cornerRadius = 5;
    look.x = 10;
    look.width = inner;
    look.rowHeight = kBoxHeight;
    look.step = kStep;
    approvers.setLook(look);
    approvers.place(scroll_.get(), kMemberTop);
    // The row reports its position in the chain, which onDeleteTapClicked uses directly as the
    // index to remove.
    approvers.onDeleteApproverTapClicked = [this](int position) { onDeleteTapClicked(position); };

    initDetailData();
}

// Starts with an empty chain, so the key exists before the first approver is picked.
void VMKNewProgressOfApproveView::initDetailData() { detailData = vm::Json{{"approverID", ""}}; }

void VMKNewProgressOfApproveView::onContentEditClicked() {
    bodyPlaceholder_->setHidden(true);
    body_->becomeFirstResponder();
}

// Showing the urgent button is what sets the priority: priority() gives 1 while it is visible and
// 0 while it is hidden. Both calls are needed, or the two buttons would overlap or both vanish.
void VMKNewProgressOfApproveView::onNormalImageChangeClick() {
    normal_->setHidden(true);
    urgent_->setHidden(false);
}

void VMKNewProgressOfApproveView::onUrgentImageChangeClick() {
    urgent_->setHidden(true);
    normal_->setHidden(false);
}

void VMKNewProgressOfApproveView::onAddLinkTapClicked() { common::openMemberPicker(*this, *this, false); }

void VMKNewProgressOfApproveView::memberSelected_userName_nickName(const std::string& userId, const std::string&,
                                                                    const std::string& nickName) {
    // The picker closes whatever the pick turns out to be, also when the id is empty or the
    // approver is refused.
    dismissModalViewControllerAnimated(true);
    // A pick without an id would leave an empty entry in the chain.
    if (userId.empty()) return;
    std::string self = stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid");
    // add tests and stores in one call. A returned text is the reason for a refusal and is shown
    // as it is; only without one has the chain grown, and then the layout has to follow.
    auto refusal = approvers.add(userId, nickName, kChainRules, self);
    if (refusal) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    rebuildUserListView();
}

void VMKNewProgressOfApproveView::onDeleteTapClicked(int position) {
    approvers.removeAt(position);
    // The rows behind the removed one move up, and the chain in detailData has to lose the id as
    // well; the rebuild does both.
    rebuildUserListView();
}

// Has to run after every change to approvers, because the request takes its chain from detailData
// and not from the rows. The rows are rebuilt first, since bottom() supplies the height for
// everything below. If it gives 374 for two rows of 50 under 274, the add row moves to 374, the
// button to 434 and the content ends at 434 + 44 + 20 = 498.
void VMKNewProgressOfApproveView::rebuildUserListView() {
    approvers.rebuildApproverListView();
    // detailData is public and may have been given another kind of value; storing by key needs an
    // object.
    if (!detailData.is_object()) detailData = vm::Json::object();
    detailData["approverID"] = approvers.approverIds();
    double below = approvers.bottom();
    Rect f = addRow_->frame();
    addRow_->setFrame(Rect{f.x, below, f.width, f.height});
    f = publish_->frame();
    publish_->setFrame(Rect{f.x, below + kPublishGap, f.width, f.height});
    scroll_->setContentSize(Size{scroll_->frame().width, below + kPublishGap + kPublishHeight + 20});
}

void VMKNewProgressOfApproveView::onDismissKeyBord() {
    title_->resignFirstResponder();
    body_->resignFirstResponder();
    // Exactly 45 bytes pass and 46 bring the notice. The text itself is left as typed.
    if (common::byteLength(title_->text()) > kTitleBytes)
        showAlert_alertText(common::kNoticeTitle, "申请标题过长,请限制在15字内！");
}

void VMKNewProgressOfApproveView::onDoPublishClick() {
    // Only the first missing item is reported, in the order of the form: title, body, approvers.
    const char* failure = nullptr;
    if (title_->text().empty()) failure = "申请标题不能为空！";
    else if (body_->text().empty()) failure = "申请内容不能为空！";
    else if (approvers.approverIdTab.empty()) failure = "审批人不能为空";
    if (failure) {
        showAlert_alertText(common::kNoticeTitle, failure);
        return;
    }
    // Nothing is sent at this point. The alert gets this controller, and the request is put
    // together only in onDoConfirmPublishClick.
    auto alert = std::make_shared<VMPublishAlertView>();
    alert->setViewController(this);
    alert->show();
}

void VMKNewProgressOfApproveView::onDoConfirmPublishClick() {
    if (!detailData.is_object()) detailData = vm::Json::object();
    // The record keeps the priority as a number, while the request below carries it as text, "0"
    // or "1".
    detailData["priority"] = priority();
    // Title and body are read from the inputs now, but the chain comes from the record as the last
    // rebuildUserListView left it.
    common::sendItemRequest(*this, common::action::kAdd, common::functionQuery(common::server::kApplication),
                            {{"title", title_->text()},
                             {"body", body_->text()},
                             {"approverID", stringForKey(detailData, "approverID")},
                             {"priority", std::to_string(priority())}});
}

void VMKNewProgressOfApproveView::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // Closing the form is handed over as a callback, so the shared helper decides from the outcome
    // whether it runs.
    common::finishItemRequest(*this, finished, request, common::kNetworkError, [] { common::closeAndNotify(""); });
}

}  // namespace plugin_10009
