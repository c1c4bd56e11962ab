/*
 * Draws one trace's detail on Android and sends the steps taken on it. doColumnView builds the
 * detail view and the draft form once; each record then goes through showResult, which decides by
 * tab, status and role what is offered and puts one of the two into the container. The decision
 * stays in controls_, and the confirm dialogs test it again before sending, since a reload may
 * have changed it meanwhile. Pickers, uploads, comments and the deadline change report back
 * through preCommand.
 */
#include "android/initplugin.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/AndroidTextEntryDialog.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/PickRules.h"
#include "common/servicetrace/AndroidTraceUpload.h"
#include "common/servicetrace/TraceTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace trace = vm::common::servicetrace;

namespace plugin_10052 {

// What a viewer gets: by the tab the detail was opened from, the status and the viewer's role
// (1 person in charge, 2 co-handler, 3 handler). The accept and reject pair of the sent tab
// follows the result alone (below the table).
enum class DetailControl {
    Recall,             // "撤回" in the title bar
    AcceptPair,         // "确认" and "拒绝"
    CompleteAssign,     // "完成" and "分派"
    ConcludeTransfer,   // "办结" and "转派"
    Archive,            // "归档" in the title bar
    Deadline,           // the deadline row starts the deadline change
};

namespace {
using Control = DetailControl;
using approval::DetailPage;
// The two rows of the person in charge overlap. In tab 1 a status of 1 meets both the
// CompleteAssign and the Deadline row, 3 meets just the first of them and 2 just the second. Tab 2
// is named by no row, so an archived trace meets only the first row, which has no conditions.
const std::vector<approval::ControlRow<Control>> kControls = {
    {{}, DetailPage::Record, {}},
    {{.tabs = {{0}}, .statuses = {{0}}}, DetailPage::Draft, {}},
    {{.tabs = {{0}}, .statuses = {{1}}}, std::nullopt, {Control::Recall}},
    {{.tabs = {{1}}, .statuses = {{1, 3}}, .roles = {{1}}}, std::nullopt, {Control::CompleteAssign}},
    {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{1}}}, std::nullopt, {Control::Deadline}},
    {{.tabs = {{1}}, .statuses = {{2}}, .roles = {{3}}}, std::nullopt, {Control::ConcludeTransfer}},
    {{.tabs = {{1}}, .statuses = {{5}}, .roles = {{2}}}, std::nullopt, {Control::Archive}},
};

const char* const kTrace = common::server::kServiceTrace;
const Color kGrey = Color::fromHex("666666");
// The comment area: a white panel; the input in a white box with a light-grey border, the
// count a bordered label, "发表" white on blue with rounded corners; in a row the name, the
// time and the text one under the other, the text larger than the name.
const approval::CommentAreaLook kCommentLook{.panel = Color::fromHex("FFFFFF"),
                                             .inputBorder = Color::fromHex("CCCCCC"),
                                             .countBorder = Color::fromHex("CCCCCC"),
                                             .sendText = Color::fromHex("FFFFFF"),
                                             .sendBackground = Color::fromHex("3aade4"),
                                             .sendRadius = 5,
                                             .nameColour = kGrey,
                                             .bodyColour = kGrey,
                                             .nameSize = 14,
                                             .bodySize = 16,
                                             .timeUnderName = true};
const Color kLine = Color::fromHex("E5E5E5");

void onClick(View& view, std::function<void()> f) { view.setOnClickListener(delegateUtil::createOnClick({std::move(f)})); }

DrawablePtr chevron() { return VMPlugin::pluginImage("rightImg.png"); }
// A view can have only one parent, so each place that needs a line gets a new one.
ViewPtr separator() {
    auto line = std::make_shared<View>();
    line->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, 1));
    line->setBackgroundColor(kLine);
    return line;
}

ButtonPtr button(const std::string& text, std::function<void()> action) {
    auto b = VMPlugin::createButton();
    b->setText(text);
    onClick(*b, std::move(action));
    return b;
}

// A row of two buttons of equal width.
LinearLayoutPtr buttonRow(const ButtonPtr& left, const ButtonPtr& right, int height = WRAP_CONTENT) {
    auto row = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, height);
    row->addView(left, common::weighted(MATCH_PARENT));
    row->addView(right, common::weighted(MATCH_PARENT));
    return row;
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    // view_ is a plain pointer without ownership; the returned pointer holds the view. It is set
    // first because the steps and the comment area below are built with it.
    view_ = view.get();
    view->setFunctionName(kTrace);
    loginUserId_ = VMPlugin::createDBUtil()->getLoginInfo().getLong("userid");
    // The user's id is kept in two forms: the number for the test of whose trace it is, the text
    // for comparing with the ids a picker returns.
    userId_ = std::to_string(loginUserId_);
    steps_ = std::make_unique<approval::AndroidWorkflowSteps>(view_, kTrace);
    dateTime_ = std::make_unique<common::DateTimeDialog>(common::DateTimeDialog::Seeding::Field, common::now());
    // The comment area has to exist before buildDetailView runs, because that adds its view to the
    // detail.
    comments_ = std::make_unique<approval::AndroidCommentArea>(
        act, view_, kTrace,
        // Messages have no replies here: the reply texts are never shown.
        approval::CommentAreaTexts{.inputHint = "我来说两句：",
                                   .emptyMessage = "评论内容不能为空！",
                                   .emptyReply = "",
                                   .replyTitle = "",
                                   .progressTitle = "提交评论中...",
                                   .send = "发表",
                                   .countPrefix = " 评论(",
                                   .countSuffix = ")",
                                   .replyRowPrefix = "",
                                   .replyHintPrefix = "",
                                   .nameEnd = "",
                                   .extraFields = {{"category", "0"}},
                                   .progressOnTask = true},
        approval::CommentAreaImages{VMPlugin::pluginImage("manHeadImg.png"), VMPlugin::pluginImage("commentImage1.png")},
        approval::CommentAreaKeys{.list = "messagelist",
                                  .id = "replyid",
                                  .userId = "userID",
                                  .userName = "userName",
                                  .time = "replytime",
                                  .body = "replyBody",
                                  .replies = ""},
        kCommentLook);

    auto content = view->getContentView();
    // The loading text stands above the scroll view until showResult hides it with the first
    // record.
    loading_ = VMPlugin::createTextView();
    loading_->setText("正在加载数据...");
    loading_->setGravity(gravity::CENTER);
    content->addView(loading_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    scroll_ = VMPlugin::createScrollView();
    content->addView(scroll_, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    container_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    scroll_->addView(container_);
    // Both pages are built ahead and held by members, so showResult can take them out of the
    // container and put them back without building them again.
    buildDetailView();
    buildDraftForm();

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    view->getTitleBar()->title()->setText("服务跟踪");
    createFilter(view_);
    return view;
}

void InitPlugin::createFilter(ColumnView* cv) {
    // Only the first of the two handlers is given; the second stays empty.
    cv->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& p1, const Intent* p2) { return preCommand(cmdId, p1, p2); },
        nullptr,
    }));
}

int InitPlugin::preCommand(int cmdId, const CommandParam& param1, const Intent* param2) {
    // The form and the deadline change come first and end the handling when the command is theirs.
    // The table pointer is null until the first record has filled the draft form.
    if (form_.formCommand(act_, imageTable_.get(), cmdId, param1)) return 0;
    if (deadlineSend_.complete(cmdId, param1)) return 0;
    // The result is not tested on purpose of the switch below: the end of a comment must go on to
    // reload the trace after the comment area has heard it.
    comments_->posts().complete(cmdId, param1);
    switch (cmdId) {
        case common::cmd::kMemberPickerResult:
            // One command brings the result of each people picker. purpose_, set just before a
            // picker opens, tells whether the pick is a new handler or belongs to the draft's
            // people fields.
            if (purpose_ == Purpose::Handler) handlerPicked(param1, param2);
            else form_.people.onPickerResult(param1, param2);
            break;
        // The end of a comment (which the comment area has heard): the trace loads again,
        // whatever the outcome.
        case common::cmd::kMessageDone:
            view_->reloadData(true);
            break;
        default:
            break;
    }
    return 0;
}

// The new value label is handed back through value for showResult to fill. The caption keeps its
// own width and the value takes the rest of the row.
LinearLayoutPtr InitPlugin::captionRow(const std::string& caption, TextViewPtr& value) {
    auto row = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
    int pad = common::getDpValue(act_, 10);
    row->setPadding(pad, common::getDpValue(act_, 8), pad, common::getDpValue(act_, 8));
    row->setBackgroundColor(Color::fromHex("FFFFFF"));
    auto c = common::sizedText(15);
    c->setText(caption);
    c->setTextColor(kGrey);
    row->addView(c, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    value = common::sizedText(15);
    row->addView(value, common::weighted());
    return row;
}

void InitPlugin::buildDetailView() {
    detail_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    int pad = common::getDpValue(act_, 10);

    auto header = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
    header->setPadding(pad, pad, pad, pad);
    header->setBackgroundColor(Color::fromHex("FFFFFF"));
    portrait_ = VMPlugin::createImageView();
    portrait_->setImageDrawable(VMPlugin::pluginImage("manHeadImg.png"));
    int side = common::getDpValue(act_, 50);
    header->addView(portrait_, VMPlugin::createLinearLP(side, side));
    auto lines = common::linearLayout(LinearLayout::VERTICAL);
    lines->setPadding(pad, 0, 0, 0);
    // The pairs hold the addresses of the members, so the loop creates the labels straight into
    // them: name and status on the first line, title and submit time on the second.
    for (auto [left, right] : {std::pair{&name_, &status_}, std::pair{&title_, &submitTime_}}) {
        auto line = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
        *left = common::sizedText(15);
        *right = common::sizedText(14);
        (*right)->setGravity(gravity::RIGHT);
        line->addView(*left, common::weighted());
        line->addView(*right, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
        lines->addView(line);
    }
    header->addView(lines, common::weighted());
    detail_->addView(header);

    detail_->addView(separator());
    detail_->addView(captionRow("服务说明：", explain_));
    auto deadlineRow = captionRow("截止时间：", deadline_);
    // The listener is set once, while deadlineChange_ follows each record, so the right to change
    // the deadline is tested at the click.
    onClick(*deadline_, [this] {
        if (deadlineChange_) getDateAndTime2();
    });
    detail_->addView(deadlineRow);
    pictureRow_ = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
    pictureRow_->setPadding(pad, pad / 2, pad, pad / 2);
    pictureRow_->setBackgroundColor(Color::fromHex("FFFFFF"));
    detail_->addView(pictureRow_);
    detail_->addView(separator());
    detail_->addView(captionRow("负责人：", manager_));
    handlerRow_ = captionRow("经办人：", handler_);
    detail_->addView(handlerRow_);
    detail_->addView(captionRow("协办人：", coHandlers_));
    // These two rows are kept in members because showResult hides them together while there is no
    // result.
    resultRow_ = captionRow("处理结果：", result_);
    finishRow_ = captionRow("完成时间：", finishTime_);
    detail_->addView(resultRow_);
    detail_->addView(finishRow_);

    processList_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    processList_->setBackgroundColor(Color::fromHex("FFFFFF"));
    detail_->addView(processList_);
    detail_->addView(comments_->view());

    // Both buttons belong to the one control AcceptPair; only the opinion sent, kYes or kNo, tells
    // them apart.
    acceptRow_ = buttonRow(button("确认", [this] { ask("你确定接受当前的处理结果吗？", Control::AcceptPair, common::opinion::kYes); }),
                           button("拒绝", [this] { ask("你确定拒绝当前的处理结果吗？", Control::AcceptPair, common::opinion::kNo); }));
    // The argument true stands for the person in charge's pair, false for the handler's pair
    // below; it selects the texts, the control to test and the opinion of completeOrConclude.
    completeRow_ = buttonRow(button("完成", [this] { completeOrConclude(true); }),
                             button("分派", [this] { assignOrTransfer(true); }));
    concludeRow_ = buttonRow(button("办结", [this] { completeOrConclude(false); }),
                             button("转派", [this] { assignOrTransfer(false); }));
    // The button rows start hidden, so no step is offered before a record has been decided on.
    for (auto& row : {acceptRow_, completeRow_, concludeRow_}) {
        row->setVisibility(GONE);
        detail_->addView(row);
    }
}

void InitPlugin::buildDraftForm() {
    // The actions go by position: deadline, person in charge, co-handlers, submit, delete. The two
    // people actions set purpose_ before their picker opens.
    form_.build(act_, "提交申请", "删除草稿",
                {[this] { getDateAndTime(); },
                 [this] {
                     purpose_ = Purpose::DraftPeople;
                     form_.people.pickManager();
                 },
                 [this] {
                     purpose_ = Purpose::DraftPeople;
                     form_.people.pickCoHandlers();
                 },
                 [this] { onSendClick(); }, [this] { onDeleteDraftClick(); }},
                {VMPlugin::pluginImage("rightImg.png"), VMPlugin::pluginImage("delete.png")});
}

// ---- loading and drawing

void InitPlugin::showResult(JSONObject& r) {
    // The id and the tab are taken first: the decision, the comments and each later request rely
    // on them.
    itemId_ = common::textOrEmpty(r, "itemid");
    pcatid_ = r.getInt("pcatid");
    loading_->setVisibility(GONE);

    SmartImageView::loadImageUrl(portrait_, common::userPortraitUrl(r.getString("proposer")));
    name_->setText(r.getString("proposerName"));
    title_->setText(r.getString("title"));
    submitTime_->setText(common::formatTime(r.getLong("submitTime"), "MM月dd日 HH:mm"));

    // Emptying the container only detaches the page, which can then be added again; without it a
    // reload would add a page to a container that still holds one.
    container_->removeAllViews();
    bool own = approval::isOwnAndroidRequest(r, "proposer", loginUserId_);
    view_->getTitleBar()->title()->setText(own ? "我的服务跟踪" : r.getString("proposerName") + "的服务跟踪");
    std::string statusText = r.getString("serviceTrackerstatus");
    trace::StatusText status = trace::detailStatus(pcatid_ == 0, statusText, vm::sim::Os::Android);
    status_->setText(status.label);
    if (!status.colour.empty()) status_->setTextColor(Color::fromHex(status.colour));
    // The status is used as text for the label above and as a number for the table and the
    // completion time.
    long long code = approval::androidDecisionValue(statusText);
    auto controls = approval::decide(
        kControls, approval::Viewer{pcatid_, code, approval::androidDecisionValue(r.getString("personalType"))});
    // A result (neither empty nor "null") offers acceptance in the sent tab.
    std::string result = r.getString("result");
    bool hasResult = !result.empty() && result != "null";
    // Added after the table's decision, which knows nothing of the result. A sent trace with
    // status 1 and a result therefore offers Recall and the accept pair together.
    if (pcatid_ == 0 && hasResult) controls.shown.push_back(Control::AcceptPair);
    // The draft form keeps what the user typed and picked while the loads call for it.
    bool keepForm = controls_.page == DetailPage::Draft && controls.page == DetailPage::Draft;
    // Only one page is attached, but the labels of the detail are filled below in either case.
    container_->addView(controls.page == DetailPage::Draft ? form_.view : detail_);

    explain_->setText(r.getString("explain"));
    deadline_->setText(trace::androidDeadline(r.getLong("endTime")));
    // The text is the formatted deadline; the tag keeps the number behind it.
    deadline_->setTag(vm::Json(r.getLong("endTime")));
    showPictures(r);
    manager_->setText(r.getString("mainUserName"));
    // Kept for handlerPicked, which refuses the person in charge as a handler.
    mainUser_ = common::textOrEmpty(r, "mainUser");
    std::string handler = r.getString("disposename");
    // An absent name can arrive as the text "null", which is treated like an empty one, here and
    // for the co-handlers.
    bool hasHandler = !handler.empty() && handler != "null";
    handlerRow_->setVisibility(hasHandler ? VISIBLE : GONE);
    handler_->setText(hasHandler ? handler : std::string());
    std::string coHandlers = r.getString("CCName");
    bool hasCoHandlers = !coHandlers.empty() && coHandlers != "null";
    coHandlers_->setText(hasCoHandlers ? coHandlers : "<无>");
    // The tag carries the co-handlers' ids, or an empty string for none. handlerPicked reads the
    // ids from here, so the "<无>" on display never enters a comparison.
    coHandlers_->setTag(vm::Json(hasCoHandlers ? common::textOrEmpty(r, "CC") : std::string()));
    resultRow_->setVisibility(hasResult ? VISIBLE : GONE);
    finishRow_->setVisibility(hasResult ? VISIBLE : GONE);
    result_->setText(hasResult ? result : std::string());

    // This replaces controls_, so keepForm, which compares the former page with the new one, has
    // to be worked out before it.
    showControls(controls);
    // A record without a process list passes an empty Json value instead.
    finishTime_->setText(trace::androidCompletion(trace::completionTime(r.json().value("processList", vm::Json()), code)));
    showProcessList(r);
    comments_->fill(r, itemId_, controls.page != DetailPage::Draft);
    // From draft to draft the form is left alone, including its picture table and stored_. When a
    // sent trace goes from status 1 to 0, the page was the record before, so the form is filled
    // from the new data.
    if (!keepForm) fillDraftForm(r);
}

void InitPlugin::showControls(const approval::Controls<DetailControl>& controls) {
    // Stored before any view changes: the open dialogs and the picker test this copy when they are
    // confirmed.
    controls_ = controls;
    acceptRow_->setVisibility(controls.has(Control::AcceptPair) ? VISIBLE : GONE);
    completeRow_->setVisibility(controls.has(Control::CompleteAssign) ? VISIBLE : GONE);
    concludeRow_->setVisibility(controls.has(Control::ConcludeTransfer) ? VISIBLE : GONE);
    // Each arrival of the record decides the title bar's step and the deadline row afresh: a
    // step that the reloaded trace no longer offers goes.
    auto right = view_->getTitleBar()->right();
    right->setVisibility(GONE);
    // Both steps share the one title bar button. The table gives Recall only to tab 0 and Archive
    // only to tab 1, so the order of the two tests takes no step away.
    if (controls.has(Control::Recall)) {
        right->setText("撤回");
        right->setVisibility(VISIBLE);
        // Setting the listener replaces the former one, so the button runs only the step it now
        // names.
        onClick(*right, [this] { ask("确定撤回吗？", Control::Recall, common::opinion::kRecall); });
    } else if (controls.has(Control::Archive)) {
        right->setText("归档");
        right->setVisibility(VISIBLE);
        onClick(*right, [this] { ask("确定归档吗？", Control::Archive, common::opinion::kArchive); });
    }
    deadlineChange_ = controls.has(Control::Deadline);
    DrawablePtr arrow = deadlineChange_ ? chevron() : nullptr;
    // setCompoundDrawables draws an image at the bounds it already has, so without this the arrow
    // would have no size.
    if (arrow) arrow->setBounds(0, 0, common::getDpValue(act_, 8), common::getDpValue(act_, 14));
    // A null arrow also clears the one left by an earlier record.
    deadline_->setCompoundDrawables(nullptr, nullptr, arrow, nullptr);
}

void InitPlugin::showPictures(const JSONObject& r) {
    // The thumbs of the former record go first, or each reload would add the pictures again.
    pictureRow_->removeAllViews();
    std::string images = r.getString("image");
    int n = approval::getCharNums(images, "fid");
    auto addresses = common::split(images, ",");
    int side = common::getDpValue(act_, 50);
    // The count runs from 1 and stops at the smaller of n and the number of addresses, so the
    // index i - 1 stays within the list. With n = 3 and two addresses, two thumbs are shown.
    for (int i = 1; i <= n && i <= static_cast<int>(addresses.size()); ++i) {
        auto thumb = VMPlugin::createImageView();
        thumb->setCircular(true);
        CircularImage::loadImageUrl(thumb, addresses[static_cast<std::size_t>(i - 1)]);
        auto lp = VMPlugin::createLinearLP(side, side);
        lp->setMargins(0, 0, common::getDpValue(act_, 8), 0);
        pictureRow_->addView(thumb, lp);
    }
    pictureRow_->setVisibility(n > 0 ? VISIBLE : GONE);
}

void InitPlugin::showProcessList(const JSONObject& r) {
    // Each arrival rebuilds the list from nothing, which keeps the steps from appearing twice
    // after a reload.
    processList_->removeAllViews();
    JSONArray list = r.getJSONArray("processList");
    int pad = common::getDpValue(act_, 10);
    for (int i = 0; i < list.length(); ++i) {
        JSONObject entry = list.getJSONObject(i);
        processList_->addView(separator());
        auto row = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
        row->setPadding(pad, pad / 2, pad, pad / 2);
        auto portrait = VMPlugin::createImageView();
        // The stock head is set first and stands until the portrait loaded from the address takes
        // its place.
        portrait->setImageDrawable(VMPlugin::pluginImage("manHeadImg.png"));
        SmartImageView::loadImageUrl(portrait, common::userPortraitUrl(entry.getString("fromID")));
        int side = common::getDpValue(act_, 36);
        row->addView(portrait, VMPlugin::createLinearLP(side, side));
        // The name and the content share one box of fixed height.
        auto box = common::linearLayout(LinearLayout::HORIZONTAL);
        box->setPadding(pad, 0, 0, 0);
        auto name = common::sizedText(14);
        name->setText(entry.getString("fromName"));
        name->setTextColor(kGrey);
        auto text = common::sizedText(14);
        text->setText(entry.getString("content"));
        text->setTextColor(kGrey);
        box->addView(name, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
        box->addView(text, common::weighted());
        // The box is as high as the portrait's side, 36 dp, and takes the width left beside it.
        row->addView(box, common::weighted(side));
        processList_->addView(row);
    }
    processList_->setVisibility(list.length() > 0 ? VISIBLE : GONE);
}

void InitPlugin::fillDraftForm(const JSONObject& r) {
    // The form is filled for each record it need not be kept for, also for one shown on the detail
    // page; it is then just not attached.
    form_.people.fill(r);
    form_.name->setText(common::textOrEmpty(r, "title"));
    form_.explain->setText(common::textOrEmpty(r, "explain"));
    long long deadline = r.getLong("endTime");
    form_.deadline->setText(trace::androidDeadline(deadline));
    // onSendClick takes the deadline from this tag and not from the text, so the two have to be
    // set together.
    form_.deadline->setTag(vm::Json(deadline));

    // The stored pictures, each with its id of "imageID" by position.
    form_.pictureRow->removeAllViews();
    // A new table on each fill drops the pictures of the former record along with its view.
    imageTable_ = trace::makeImageTable(act_);
    form_.pictureRow->addView(imageTable_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    // Cleared together with the table, since the loop below adds each picture to both.
    stored_.clear();
    std::string images = common::textOrEmpty(r, "image");
    int n = approval::getCharNums(images, "fid");
    auto addresses = common::split(images, ",");
    auto ids = common::split(common::textOrEmpty(r, "imageID"), ",");
    for (int i = 0; i < n && i < static_cast<int>(addresses.size()); ++i) {
        auto at = static_cast<std::size_t>(i);
        // An address without an id at its position gets an empty one: with two addresses and one
        // id, the second picture is stored with an empty id.
        stored_.emplace_back(addresses[at], at < ids.size() ? ids[at] : std::string());
        imageTable_->addImageFile(addresses[at]);
    }
}

// ---- the person in charge's and the handler's steps

void InitPlugin::ask(const char* question, DetailControl step, const char* opinion) {
    // The closure keeps its own copy of the text, as it runs after this method has returned.
    std::string o = opinion;
    common::showConfirmDialog(question, [this, step, o] {
        // If a reload has withdrawn the step while the question was open, confirming sends
        // nothing.
        if (controls_.has(step)) steps_->edit(o, {{"category", "0"}}, itemId_);
    });
}

// The person in charge's completion and the handler's conclusion differ in dialog texts, control
// and opinion, kEnd against kFinish. Both send what was typed under "result".
void InitPlugin::completeOrConclude(bool complete) {
    Control step = complete ? Control::CompleteAssign : Control::ConcludeTransfer;
    approval::showTextEntryDialog(complete ? "确定同意吗？" : "确定办结吗？", complete ? "输入处理结果" : "输入处理意见",
                                  [this, complete, step](const std::string& text) {
                                      if (!controls_.has(step)) return;
                                      steps_->edit(complete ? common::opinion::kEnd : common::opinion::kFinish,
                                                   {{"result", text}, {"category", "0"}}, itemId_);
                                  });
}

void InitPlugin::assignOrTransfer(bool assign) {
    Control step = assign ? Control::CompleteAssign : Control::ConcludeTransfer;
    common::showConfirmDialog(assign ? "确定分派吗？" : "确定转派吗？", [this, step] {
        if (!controls_.has(step)) return;
        purpose_ = Purpose::Handler;
        // Remembers which of the two steps opened the picker, because handlerPicked serves both
        // and has to test that same step again.
        handlerStep_ = step;
        handlerPick_.open(act_, false);
    });
}

void InitPlugin::handlerPicked(const CommandParam& param1, const Intent* param2) {
    common::PickerResult result = handlerPick_.take(param1, param2);
    // The step is the trace's as it stands now, not as it stood when the picker opened.
    if (!result.confirmed || !controls_.has(handlerStep_)) return;
    auto ids = common::split(result.ids, ",");
    // Only the first id counts: a result of "12,15" gives "12".
    std::string picked = ids.empty() ? std::string() : ids.front();
    const std::string& manager = mainUser_;
    std::string coHandlers = vm::android::jsonText(coHandlers_->getTag());
    const char* refusal = nullptr;
    // The order decides which message appears. A person in charge who picks himself meets the
    // first two tests and reads that the handler cannot be himself. An empty manager id is left
    // out of the comparison.
    if (picked == userId_) refusal = "经办人不能为本人！";
    else if (!manager.empty() && picked == manager) refusal = "不可以转派给负责人！";
    else if (approval::listHolds(coHandlers, picked)) refusal = "该用户已是协办人！";
    if (refusal) {
        common::toast(refusal);
        return;
    }
    saveAssignPerson(picked);
}

// Assigning and transferring send the same request: the opinion kProcess with the picked user as
// executor. The item id stands among the fields here, while the calls of edit pass it separately.
void InitPlugin::saveAssignPerson(const std::string& userId) {
    steps_->editFields({{"executor", userId}, {"opinion", common::opinion::kProcess}, {"category", "0"}, {"itemid", itemId_}});
}

void InitPlugin::getDateAndTime2() {
    // The chosen time goes straight to the server, unlike the draft's deadline, which only fills
    // its field until the form is sent. The second function tells the dialog whether the trace
    // still offers the deadline step.
    dateTime_->open(deadline_, [this](long long seconds) { onDoEditNewTimeClick(seconds); },
                    [this] { return controls_.has(Control::Deadline); });
}

void InitPlugin::onDoEditNewTimeClick(long long seconds) {
    // The seconds are sent as decimal text. The end of the request returns as a command to
    // preCommand, where deadlineSend_ takes it.
    auto task = common::newItemTask(kTrace, common::action::kEdit);
    task->addPostParam("newTime", std::to_string(seconds));
    task->addPostParam("category", "0");
    task->addPostParam("itemid", itemId_);
    // The detail loads the trace again once the change has ended, whatever the outcome.
    deadlineSend_.startChange(*task, view_, common::cmd::kDeadlineDone, [this](bool) { view_->reloadData(true); });
}

// ---- the draft form

void InitPlugin::getDateAndTime() { dateTime_->open(form_.deadline); }

void InitPlugin::onSendClick() {
    // A further press during an upload does nothing, so the same draft is not sent twice at once.
    if (form_.uploading()) return;
    // The form is checked before the question, so the user is asked to confirm only a form without
    // a reported problem.
    if (auto problem = form_.firstProblem()) {
        common::toast(*problem);
        return;
    }
    common::showConfirmDialog("确定提交吗？", [this] {
        // A reload while the question was open may have turned the draft into a submitted trace,
        // which must not be sent as a draft.
        if (controls_.page != DetailPage::Draft) return;
        // The fields are read after the confirmation, so the upload carries the form as it stands
        // at that moment.
        trace::AndroidTraceUpload upload;
        upload.boardId = std::atoll(itemId_.c_str());
        upload.name = form_.name->getText();
        upload.explain = form_.explain->getText();
        upload.mainUser = form_.people.mainUser();
        upload.cc = form_.people.coHandlerIds();
        // The number comes from the field's tag, set when the form was filled, as the displayed
        // text is only its formatted form.
        upload.endTime = vm::android::jsonInteger(form_.deadline->getTag());
        upload.resubmit = true;
        // The addresses and ids of the pictures already stored go along with the table, which
        // holds them beside those the user adds.
        upload.stored = stored_;
        if (imageTable_) form_.upload(view_, *imageTable_, upload, common::AtEnd::CloseOnSuccess);
    });
}

void InitPlugin::onDeleteDraftClick() {
    common::showConfirmDialog("确定删除吗？", [this] {
        // The page is tested again on confirmation, so a trace that has stopped being a draft is
        // not removed.
        if (controls_.page == DetailPage::Draft) steps_->remove(itemId_);
    });
}

}  // namespace plugin_10052
