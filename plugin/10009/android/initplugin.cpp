/*
 * Builds the form for a new application, gathers its approvers and posts it. doColumnView creates
 * the inputs and, through createFilter, connects the screen to the answers that come back later. A
 * picker answer passes from onPickerResult to approverPicked, which tests it before it joins
 * approvers. Publishing goes from the checks in onPublishClick through a confirmation to send,
 * which reads the inputs and boo again at that moment. send_ is shared between the filter, the
 * guard against a second publish and the request itself.
 */
#include "android/initplugin.h"

#include <algorithm>

#include "common/FunctionIds.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/android/FormRows.h"
#include "common/android/ScreenFilter.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10009 {

namespace {
constexpr std::uint32_t kAccent = 0xFF45BDE4u;
// The title's limit: "15字", 45 bytes.
constexpr std::size_t kTitleBytes = 45;
const char* kTitleTooLong = "标题过长，请限制15字以内！";
const approval::ChainRuleTexts kChainRules{.self = "审批人不能为本人！", .inChain = "该审批人已存在！"};

// Only the left, top and right margins are set. The gap between two form rows is thus the lower
// row's top margin, 10 dp and not twice that.
LayoutParamsPtr spaced(Activity* act, int width, int height) {
    auto lp = VMPlugin::createLinearLP(width, height);
    int m = common::getDpValue(act, 10);
    lp->setMargins(m, m, m, 0);
    return lp;
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(common::server::kApplication);
    view->addLocalId(0);
    view->getTitleBar()->title()->setText("新建流程审批");
    // Kept for approverPicked, which compares each pick with it to refuse the user's own id.
    userId_ = VMPlugin::createDBUtil()->getLoginInfo().getString("userid");

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto form = common::linearLayout(LinearLayout::VERTICAL);
    // The form takes the focus first, so that no input has it when the form opens.
    form->setFocusable(true);
    form->setFocusableInTouchMode(true);
    scroll->addView(form, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    title_ = VMPlugin::createEditText();
    title_->setHint("标题");
    title_->setSingleLine(true);
    title_->setTextSize(16);
    // Runs when the title gains the focus as well as when it loses it. It only warns; the refusal
    // comes in onPublishClick.
    title_->setOnFocusChangeListener([this](View&, bool) { checkTitleLength(); });
    form->addView(title_, spaced(act, MATCH_PARENT, WRAP_CONTENT));

    body_ = VMPlugin::createEditText();
    body_->setHint("正文");
    body_->setLines(4);
    body_->setGravity(gravity::TOP);
    body_->setTextSize(16);
    form->addView(body_, spaced(act, MATCH_PARENT, WRAP_CONTENT));

    auto photo = VMPlugin::createImageView();
    photo->setImageDrawable(VMPlugin::pluginImage("addphoto.png"));
    common::onClick(*photo, [] {
        auto b = VMPlugin::createAlertDialogBuilder();
        b->setTitle("选择图片");
        b->setPositiveButton("拍照", [] { common::toast("打开照相机..."); });
        b->setNegativeButton("相册", [] { common::toast("选择图片..."); });
        b->show();
    });
    int side = common::getDpValue(act, 60);
    form->addView(photo, spaced(act, side, side));

    auto priorityRow = common::linearLayout(LinearLayout::HORIZONTAL);
    priorityRow->setGravity(gravity::CENTER_VERTICAL);
    auto caption = common::sizedText(16);
    caption->setText("优先级");
    priorityRow->addView(caption, common::weighted());
    priority_ = VMPlugin::createImageView();
    common::onClick(*priority_, [this] {
        // boo holds the choice and the picture merely follows it, so each change of boo needs a
        // showPriority call.
        boo = boo == 0 ? 1 : 0;
        showPriority();
    });
    priorityRow->addView(priority_, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    form->addView(priorityRow, spaced(act, MATCH_PARENT, common::getDpValue(act, 40)));
    showPriority();

    // This container goes into the form before the add row, so approver rows that appear later
    // stand above it and push it down.
    auto members = common::linearLayout(LinearLayout::VERTICAL);
    form->addView(members, spaced(act, MATCH_PARENT, WRAP_CONTENT));
    approvers.setLook({"审批人:", nullptr, act, "删除", VMPlugin::pluginImage("rightImg.png")});
    approvers.attach(members);

    auto add = VMPlugin::createEditText();
    add->setText("添加审批人");
    add->setTextSize(16);
    // The add row is a text input used as a button. Without a key listener and without focus it
    // cannot be edited, and a tap goes to the click handler.
    add->setKeyListener(false);
    add->setFocusable(false);
    add->setCompoundDrawables(nullptr, nullptr, VMPlugin::pluginImage("rightImg.png"), nullptr);
    common::onClick(*add, [this, act] { approverPick_.open(act, false); });
    form->addView(add, spaced(act, MATCH_PARENT, WRAP_CONTENT));

    auto publish = VMPlugin::createButton();
    publish->setText("发布");
    publish->setTextColor(0xFFFFFFFFu);
    publish->setBackgroundColor(kAccent);
    common::onClick(*publish, [this] { onPublishClick(); });
    form->addView(publish, spaced(act, MATCH_PARENT, common::getDpValue(act, 45)));

    createFilter(*view);
    return view;
}

// Both answers the form waits for arrive through this one filter: the end of the request run by
// send_ and the member picker's result.
void InitPlugin::createFilter(FunctionEmptyView& view) {
    common::installScreenFilter(
        view, {.sends = {&send_}, .onPicked = [this](const CommandParam& p1, const Intent* p2) { onPickerResult(p1, p2); }});
}

void InitPlugin::showPriority() {
    // Does nothing until the picture exists. Every code other than 1 shows the normal picture.
    if (priority_) priority_->setImageDrawable(VMPlugin::pluginImage(boo == 1 ? "hurry.png" : "common.png"));
}

// The limit counts bytes, not characters. In UTF-8 a common Chinese character takes three, so 15
// of them make 45 and pass, while 16 make 48 and are reported; plain ASCII may run to 45
// characters.
void InitPlugin::checkTitleLength() {
    if (title_ && common::byteLength(title_->getText()) > kTitleBytes) common::toast(kTitleTooLong);
}

void InitPlugin::onPickerResult(const CommandParam& param1, const Intent* param2) {
    auto result = approverPick_.take(param1, param2);
    // An answer that was not confirmed leaves the approvers as they are.
    if (result.confirmed) approverPicked(result);
}

void InitPlugin::approverPicked(const common::PickerResult& result) {
    // A pick without an id, or with an empty entry, would leave an empty entry in the chain.
    std::string ids = common::postedIdList(result.ids, common::LastComma::Added);
    if (ids.empty()) return;
    std::string names = result.names;
    // The name is only for display, so its separators go: "张三," becomes "张三". The ids keep their
    // closing comma.
    names.erase(std::remove(names.begin(), names.end(), ','), names.end());
    // ids ends with a comma here, so the user's own id gets one before the comparison: user 17 is
    // recognised as "17,". Comparing with the bare id would not match. The chain is asked about
    // the same comma-ended form that add stores below.
    approval::PickTests tests{.isSelf = [this](const std::string& v) { return v == userId_ + ","; },
                              .inChain = [this](const std::string& v) { return approvers.holds(v); }};
    if (auto refusal = approval::firstRefusalByRule({ids}, approval::chainRules(kChainRules, tests))) {
        common::toast(*refusal);
        return;
    }
    approvers.add(ids, names);
}

void InitPlugin::onPublishClick() {
    // While a request is running, another tap on the button is ignored, so one application is not
    // posted twice.
    if (send_.underWay()) return;
    std::string title = title_->getText();
    std::string chain = approvers.joined();
    // The tests run in order and only the first failure is shown. An empty title is thus reported
    // before an empty body, and the length is looked at last.
    const char* failure = nullptr;
    if (title.empty()) failure = "标题不能为空！";
    else if (body_->getText().empty()) failure = "正文不能为空！";
    else if (chain.empty()) failure = "审批人不能为空！";
    else if (common::byteLength(title) > kTitleBytes) failure = kTitleTooLong;
    if (failure) {
        common::toast(failure);
        return;
    }
    // The dialog is answered after this method has returned, so the chain is captured by copy; a
    // reference to the local would be dangling by then.
    common::showConfirmDialog("确定发布吗？", [this, chain] { send(chain); });
}

// The chain is the one that was checked before the dialog, while title, body and priority are
// taken as they stand now. The form closes only on success, so after a failure the input is still
// there for another try.
void InitPlugin::send(const std::string& chain) {
    auto task = common::newItemTask(common::server::kApplication, common::action::kAdd, common::TaskLead::FunctionOnly);
    task->addPostParam("title", title_->getText());
    task->addPostParam("body", body_->getText());
    task->addPostParam("ticket", VMPlugin::createDBUtil()->checkTicket());
    task->addPostParam("priority", boo);
    task->addPostParam("approverID", chain);
    send_.start(*task, view_, common::cmd::kPublishDone, common::AtEnd::CloseOnSuccess);
}

}  // namespace plugin_10009
