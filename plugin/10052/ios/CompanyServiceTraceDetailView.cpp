/*
 * Shows one service trace on iOS, either as a read-only record with the steps its viewer may take
 * or as an editable draft. viewDidLoad builds both pages and the action bar hidden and then asks
 * for the record; updateDataViews takes the loaded data, decides the controls from tab, status and
 * role, and redraws. detailData is the working copy that drawing reads and edits write to, so a
 * reload drops whatever was chosen but not sent. Pickers and requests answer later through shared
 * callbacks: checkMan tells what a single-member pick is for, checkClick what a finished request
 * means. Since a reload can come between a question and its answer, several steps test controls_
 * again before they send or change anything.
 */
#include "ios/CompanyServiceTraceDetailView.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/WholeNumber.h"
#include "common/approval/ApprovalRecord.h"
#include "common/ios/ConfirmAlertView.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/PickerSheets.h"
#include "common/ios/RequestCompletion.h"
#include "common/ios/Sheets.h"
#include "common/servicetrace/IosTraceUpload.h"
#include "common/servicetrace/TraceTexts.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMDelDraftImgAlertView.h"
#include "ios/VMKDraftServiceContentEdit.h"
#include "ios/VMKServiceNewOverDatePicker.h"
#include "ios/VMKServiceOverDftDatePicker.h"
#include "ios/VMServiceAgreeAlertView.h"
#include "ios/VMServiceDelDraftImgAlertView.h"
#include "ios/VMServiceDeleteDraftsAlertView.h"
#include "ios/VMServiceDisagreeAlertView.h"
#include "ios/VMServiceDraftSendAlertView.h"
#include "ios/VMServiceRecallAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace trace = vm::common::servicetrace;
using vm::Json;

namespace plugin_10052 {

// What a viewer gets: by the tab the detail was opened from, the status and the viewer's role
// (1 person in charge, 2 co-handler, 3 handler). The accept and reject pair of the sent tab
// follows the result alone (below the table).
enum class DetailControl {
    DraftPair,          // "提交申请" and "删除草稿" / "删除" of the draft form
    Recall,             // "撤回" in the navigation bar
    AcceptPair,         // "确认" and "拒绝"
    CompleteAssign,     // "完成" and "分派"
    ConcludeTransfer,   // "办结" and "转派"
    Archive,            // "归档" in the navigation bar
    Deadline,           // the deadline row starts the deadline change
};

namespace {
using Control = DetailControl;
using approval::DetailPage;
// A criterion that a row leaves out matches any value, and the controls of matching rows add up.
// In tab 1, a person in charge at status 1 gets CompleteAssign and Deadline; at status 2 the
// deadline row alone still matches, and at status 3 CompleteAssign alone. The first row makes the
// record page the default, which the draft row replaces.
const std::vector<approval::ControlRow<Control>> kControls = {
    {{}, DetailPage::Record, {}},
    {{.tabs = {{0}}, .statuses = {{0, 5}}}, DetailPage::Draft, {Control::DraftPair}},
    {{.tabs = {{0}}, .statuses = {{1}}}, std::nullopt, {Control::Recall}},
    {{.tabs = {{1}}, .statuses = {{1, 3}}, .roles = {{1}}}, std::nullopt, {Control::CompleteAssign}},
    {{.statuses = {{1, 2}}, .roles = {{1}}}, std::nullopt, {Control::Deadline}},
    {{.tabs = {{1}}, .statuses = {{2}}, .roles = {{3}}}, std::nullopt, {Control::ConcludeTransfer}},
    {{.tabs = {{1}}, .statuses = {{5}}, .roles = {{2}}}, std::nullopt, {Control::Archive}},
};

constexpr double kRow = 50;      // a record row
constexpr double kHeader = 70;
constexpr double kGap = 10;      // between groups of rows
constexpr double kBar = 50;      // the action bar at the bottom
constexpr double kThumb = 60;
// A thumbnail of 60 and the 10 up to the next one. It is also the height of the picture row, which
// leaves 5 above and 5 below a thumbnail.
constexpr double kThumbStep = 70;
// The function name that the controller registers, the item requests carry and the closing
// notification uses; the three have to agree.
const char* const kTrace = common::server::kServiceTrace;
// The draft name's keyboard bar.
const common::KeyboardBarLook kKeyboardBar{.height = 30, .colour = colorWithHexString("272727")};

LabelPtr label(View& into, Rect frame, const std::string& text = "", double size = 15) {
    return common::addLabel(into, frame, text, size);
}

LabelPtr caption(View& into, Rect frame, const std::string& text) {
    auto l = label(into, frame, text);
    l->setTextColor(colors::gray());
    return l;
}

// Centres the arrow in a row of kRow height: (50 - 14) / 2 puts it at y 18. The view is returned
// so that the deadline row can hide it while the deadline is fixed.
ImageViewPtr chevron(View& into, double width) {
    auto arrow = ImageView::create(Rect{width - 20, (kRow - 14) / 2, 8, 14});
    arrow->setImage(VMPlugin::pluginImage("rightImg.png"));
    into.addSubview(arrow);
    return arrow;
}

std::string loginUserId() { return stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid"); }

// Splits one moment over three labels, so that the deadline row and the completion row keep the
// same format.
void showMoment(long long seconds, Label& date, Label& time, Label& weekday) {
    trace::MomentTexts t = trace::iosMoment(seconds);
    date.setText(t.date);
    time.setText(t.time);
    weekday.setText(t.weekday);
}
}  // namespace

void CompanyServiceTraceDetailView::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(kTrace);
}

std::string CompanyServiceTraceDetailView::formatTime(int weekday) { return trace::formatTime(weekday); }

std::vector<std::string> CompanyServiceTraceDetailView::split_strName_strChar(const Json& strName,
                                                                            const std::string& strChar) {
    return common::split_strName_strChar(strName, strChar);
}

// ---- building

void CompanyServiceTraceDetailView::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    // Read by the tap handlers at the moment of the tap, to choose between the IOS8 methods and
    // their counterparts. Both lead to the same chooser, which gets this flag as well.
    hostSheet_ = common::usesHostSheet();
    buildDetailView();
    buildDraftForm();
    buildActionBar();
    // Added after the action bar, so the open panel lies over its buttons. It has to exist before
    // the first load is drawn, because applyData closes it and sets its hint.
    resultPanel_ = std::make_shared<approval::IosApprovalPanel>(vmViewWidth(),
                                                                approval::ApprovalPanelTexts{"请输入处理结果", "取消", "确定"});
    resultPanel_->setBackgroundColor(colorWithHexString("DDDDDD"));
    resultPanel_->onAgree = [this] { onHandleRusltTapClicked(); };
    resultPanel_->onCancel = [this] { onHandleCancelTapClicked(); };
    resultPanel_->textView()->didChange = [this] { textViewDidChange(); };
    view()->addSubview(resultPanel_);
    // The load comes last: applyData and its companions touch views of both pages, the bar and the
    // panel without testing whether they exist.
    reloadData(true);
}

// Creates the rows at y 0; their real places come from layoutDetailView after each load, once it
// is known which rows are hidden and how tall the texts are. The page itself stays hidden until a
// load chooses between it and the draft form.
void CompanyServiceTraceDetailView::buildDetailView() {
    const double w = vmViewWidth();
    detailPage_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight() - kBar});
    detailPage_->setBackgroundColor(colorWithHexString("EEEEEE"));
    detailPage_->setHidden(true);
    view()->addSubview(detailPage_);

    auto header = common::addRowPanel(*detailPage_, Rect{0, 0, w, kHeader});
    portrait_ = ImageView::create(Rect{10, 10, 50, 50});
    portrait_->setCornerRadius(25);
    portrait_->setImage(VMPlugin::pluginImage("manHeadImg.png"));
    header->addSubview(portrait_);
    name_ = label(*header, Rect{70, 12, w - 190, 22}, "", 16);
    status_ = label(*header, Rect{w - 110, 12, 100, 22});
    status_->setTextAlignment(TextAlignment::Right);
    title_ = label(*header, Rect{70, 38, w - 190, 20}, "", 14);
    submitDay_ = label(*header, Rect{w - 110, 38, 55, 20}, "", 13);
    submitTime_ = label(*header, Rect{w - 50, 38, 40, 20}, "", 13);

    // Makes a captioned row. With a value pointer it adds one label that may wrap over several
    // lines, which the growing rows depend on; the two date rows pass nullptr and place three
    // labels of their own.
    auto row = [&](const char* text, LabelPtr* value) {
        auto r = common::addRowPanel(*detailPage_, Rect{0, 0, w, kRow});
        caption(*r, Rect{10, 0, 90, kRow}, text);
        if (value) {
            *value = label(*r, Rect{100, 10, w - 110, kRow - 20});
            (*value)->setNumberOfLines(0);
        }
        return r;
    };
    explainRow_ = row("服务说明：", &explain_);
    deadlineRow_ = row("截止时间：", nullptr);
    deadlineDate_ = label(*deadlineRow_, Rect{100, 0, 88, kRow});
    deadlineTime_ = label(*deadlineRow_, Rect{190, 0, 45, kRow});
    deadlineWeek_ = label(*deadlineRow_, Rect{237, 0, 55, kRow});
    deadlineChevron_ = chevron(*deadlineRow_, w);
    deadlineChevron_->setHidden(true);
    // A tap on the date opens the chooser in mode 1, a tap on the time in mode 0. The weekday
    // label has no tap of its own.
    deadlineDate_->addTapGesture([this] { hostSheet_ ? onNewOverDateTapClickedIOS8() : onNewOverDateTapClicked(); });
    deadlineTime_->addTapGesture([this] { hostSheet_ ? onNewOverTimeTapClickedIOS8() : onNewOverTimeTapClicked(); });
    // The row takes taps only where the deadline change is offered.
    deadlineRow_->setUserInteractionEnabled(false);

    pictureRow_ = ScrollView::create(Rect{0, 0, w, kThumbStep});
    pictureRow_->setBackgroundColor(colors::white());
    pictureRow_->setHidden(true);
    detailPage_->addSubview(pictureRow_);

    managerRow_ = row("负责人：", &manager_);
    handlerRow_ = row("经办人：", &handler_);
    coHandlerRow_ = row("协办人：", &coHandlers_);
    resultRow_ = row("处理结果：", &result_);
    finishRow_ = row("完成时间：", nullptr);
    finishDate_ = label(*finishRow_, Rect{100, 0, 88, kRow});
    finishTime_ = label(*finishRow_, Rect{190, 0, 45, kRow});
    finishWeek_ = label(*finishRow_, Rect{237, 0, 55, kRow});

    // Starts with no height; loadProcessDynamicListView gives it the height of its entries and
    // shows it when there are some.
    processPanel_ = View::create(Rect{0, 0, w, 0});
    processPanel_->setBackgroundColor(colors::white());
    processPanel_->setHidden(true);
    detailPage_->addSubview(processPanel_);
}

void CompanyServiceTraceDetailView::buildDraftForm() {
    const double w = vmViewWidth();
    draftPage_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight() - kBar});
    draftPage_->setBackgroundColor(colorWithHexString("EEEEEE"));
    draftPage_->setHidden(true);
    view()->addSubview(draftPage_);
    // The callbacks are matched by position: name, description, deadline date, deadline time,
    // manager, co-handlers. Swapping two of them would compile without complaint and open the
    // wrong editor.
    form_.build(*draftPage_, w,
                {[this] { onServiceNameTapClicked(); }, [this] { onServiceDescriptionTapClicked(); },
                 [this] { hostSheet_ ? onSelectOverDateTapClickedIOS8() : onSelectOverDateTapClicked(); },
                 [this] { hostSheet_ ? onSelectOverTimeTapClickedIOS8() : onSelectOverTimeTapClicked(); },
                 [this] { onAddNewManagerTappClicked(); }, [this] { onAddAssistManTapClicked(); }},
                VMPlugin::pluginImage("rightImg.png"));
    people.setLook(approval::ApproverRowLook{"负责人", VMPlugin::pluginImage("delete.png"), 0, w, kRow, kRow});
    people.place(draftPage_.get(), form_.managerTop);
    people.onDeleteApproverTapClicked = [this] { onDeleteApproverTapClicked(); };
    // Pictures added in this opening and pictures already stored with the draft have separate
    // callbacks, because each kind counts its own positions and is removed from its own list.
    pictures.onDeleteImgClicked = [this](int i) { onDeleteImgClicked(i); };
    pictures.onDeleteDraftImgClicked = [this](int i) { onDeleteDraftImgClicked(i); };
    pictures.build(*this, *draftPage_, form_.picturesTop, w,
                   {VMPlugin::pluginImage("addImage.png"), VMPlugin::pluginImage("delImg.png")},
                   [this](const View* sender) { onAddPhotoClicked(sender); });
    layoutDraftForm();
}

// The buttons share two half-width slots just below the pages, whose height leaves out kBar. At a
// width of 320 the left slot covers x 0 to 160 and the right one 160 to 320. They start hidden,
// and applyData shows the pairs that the viewer is offered.
void CompanyServiceTraceDetailView::buildActionBar() {
    const double w = vmViewWidth();
    const double y = topY() + vmViewHeight() - kBar;
    // Later buttons lie over earlier ones: the deadline buttons over the workflow pairs, the
    // draft pair over everything.
    auto make = [&](const char* title, bool left, const char* colour, std::function<void()> action) {
        auto b = Button::create(Rect{left ? 0 : w / 2, y, w / 2, kBar});
        b->setTitle(title);
        b->setBackgroundColor(colorWithHexString(colour));
        b->setHidden(true);
        b->addTarget(std::move(action));
        view()->addSubview(b);
        return b;
    };
    agreeButton_ = make("确认", true, "45BDE4", [this] { onAgreeClick(); });
    disagreeButton_ = make("拒绝", false, "F9B89C", [this] { onDisagreeClick(); });
    completeButton_ = make("完成", true, "45BDE4", [this] { onCompleteAndFinishClick(); });
    assignButton_ = make("分派", false, "F9B89C", [this] { onAssignClick(); });
    // Completing and concluding share one handler, as do assigning and transferring. Which of the
    // two a result means is settled from the role when it is sent.
    concludeButton_ = make("办结", true, "45BDE4", [this] { onCompleteAndFinishClick(); });
    transferButton_ = make("转派", false, "F9B89C", [this] { onAssignClick(); });
    editTimeButton_ = make("确定", true, "45BDE4", [this] { onDoEditTimeClick(); });
    cancelTimeButton_ = make("取消", false, "F9B89C", [this] { onCancelEditTimeClick(); });
    submitDraftButton_ = make("提交申请", true, "45BDE4", [this] { onSendApproveClick(); });
    deleteDraftButton_ = make("删除草稿", false, "F9B89C", [this] { onSaveDraftsClick(); });
}

// ---- loading and drawing

void CompanyServiceTraceDetailView::updateDataViews() {
    processHeight = 0;
    const Json& loaded = getItemDetailData();
    // An answer that is not an object becomes an empty one, so lookups find nothing and later
    // writes by key, such as endTime, still have an object to go into. The copy keeps local edits
    // out of the loaded data.
    detailData = loaded.is_object() ? loaded : Json::object();
    loaded_ = true;
    // Kept apart from detailData, whose endTime is overwritten by a chosen deadline; cancelling or
    // a refusal restores it from here.
    loadedEndTime_ = objectForKey(detailData, "endTime");
    // The people and the stored pictures are taken over before the drawing calls, since applyData2
    // rebuilds the picture list and the last call the manager's row from them.
    people.loadManager(detailData);
    pictures.loadStored(objectForKey(detailData, "image"), objectForKey(detailData, "imageID"));
    applyData();
    applyData2();
    applyData3();
    applyData5();
    applyData6();
    // Has to follow applyData: its layout fixes the panel's top, and the scroll height is counted
    // from there.
    loadProcessDynamicListView();
    rebuildApproverListView();
}

// Reads tab, status and role first, decides controls_ from them, then fills the texts and shows or
// hides rows, pages and buttons. The layout closes the method because it skips hidden rows and
// measures the texts set here.
void CompanyServiceTraceDetailView::applyData() {
    // The tab as a number; a text matches no tab.
    pcatid = common::wholeJsonNumber(objectForKey(detailData, "pcatid")).value_or(-1);
    serviceTrackerstatus = approval::iosDecisionValue(objectForKey(detailData, "serviceTrackerstatus"));
    personalType = approval::iosDecisionValue(objectForKey(detailData, "personalType"));
    // Replaces the whole set at each load, so a question, picker or panel opened earlier is tested
    // against the newest record.
    controls_ = approval::decide(kControls, approval::Viewer{pcatid, serviceTrackerstatus, personalType});
    // A result (present and not null, an empty text included) offers acceptance in the sent tab.
    bool hasResult = !isObjectNull(objectForKey(detailData, "result"));
    // Appended after decide has started the set afresh, so the pair disappears by itself when a
    // later load brings no result.
    if (pcatid == 0 && hasResult) controls_.shown.push_back(Control::AcceptPair);

    portrait_->setImageWithURL(common::userPortraitUrl(stringForKey(detailData, "proposer")));
    name_->setText(stringForKey(detailData, "proposerName"));
    title_->setText(stringForKey(detailData, "title"));
    Json status = objectForKey(detailData, "serviceTrackerstatus");
    // The sent tab words its statuses differently from the other tabs. The raw value is passed on
    // here, not the number used for the decision.
    if (pcatid == 0) checkApplystatus_pcatid0(status);
    else checkApplystatus(status);
    long long submitted = integerForKey(detailData, "submitTime");
    submitDay_->setText(common::formatTime(submitted, "%m月%d日"));
    submitTime_->setText(common::formatTime(submitted, "%H:%M"));

    explain_->setText(stringForKey(detailData, "explain"));
    manager_->setText(stringForKey(detailData, "mainUserName"));
    Json handler = objectForKey(detailData, "disposename");
    // Without a handler the row is hidden and the layout closes the gap. The co-handler row stays
    // instead and says "<无>".
    handlerRow_->setHidden(isObjectNull(handler));
    handler_->setText(stringValue(handler));
    Json coHandlers = objectForKey(detailData, "CCName");
    coHandlers_->setText(isObjectNull(coHandlers) ? "<无>" : stringValue(coHandlers));
    // The result and its completion time appear together or not at all.
    resultRow_->setHidden(!hasResult);
    finishRow_->setHidden(!hasResult);
    result_->setText(stringForKey(detailData, "result"));
    // The completion time is not a field of its own; it is derived from the process list and the
    // status.
    showMoment(trace::completionTime(objectForKey(detailData, "processList"), serviceTrackerstatus), *finishDate_,
               *finishTime_, *finishWeek_);

    // The old thumbnails go first, or each reload would lay another set over them.
    pictureRow_->removeAllChildren();
    auto addresses = split_strName_strChar(objectForKey(detailData, "image"), ",");
    for (int i = 1; i <= static_cast<int>(addresses.size()); ++i) showDetailViewImages(i);
    // Three pictures give a content width of 210; the row scrolls sideways once this exceeds its
    // own width.
    pictureRow_->setContentSize(Size{kThumbStep * static_cast<double>(addresses.size()), kThumbStep});
    pictureRow_->setHidden(addresses.empty());

    // The panel, the pairs and the navigation bar's button.
    bool draft = controls_.page == DetailPage::Draft;
    // The two pages occupy the same place, so exactly one of them is shown after a load.
    detailPage_->setHidden(draft);
    draftPage_->setHidden(!draft);
    submitDraftButton_->setHidden(!controls_.has(Control::DraftPair));
    deleteDraftButton_->setHidden(!controls_.has(Control::DraftPair));
    // The pair is offered at statuses 0 and 5, which get "删除草稿" and "删除". At statuses 1, 2 and 3
    // the button keeps its former title, which does not show because the pair is hidden there.
    if (serviceTrackerstatus == 0) deleteDraftButton_->setTitle("删除草稿");
    else if (serviceTrackerstatus == 4 || serviceTrackerstatus == 5) deleteDraftButton_->setTitle("删除");
    for (auto [left, right, control] :
         {std::tuple{agreeButton_, disagreeButton_, Control::AcceptPair},
          std::tuple{completeButton_, assignButton_, Control::CompleteAssign},
          std::tuple{concludeButton_, transferButton_, Control::ConcludeTransfer}}) {
        // One control governs both halves, so a left button never stands without its right one.
        left->setHidden(!controls_.has(control));
        right->setHidden(!controls_.has(control));
    }
    // Each load decides the deadline row afresh: a trace that has moved on (completed, say,
    // after the person in charge moved its deadline) no longer lets it be moved. A load shows
    // the stored deadline, so a chosen one that was not sent goes with its "确定" and "取消".
    bool deadline = controls_.has(Control::Deadline);
    deadlineRow_->setUserInteractionEnabled(deadline);
    deadlineChevron_->setHidden(!deadline);
    showDeadlineButtons(false);
    // The result panel stays open only while the reloaded trace still takes a result.
    if (!resultAllowed()) resultPanel_->close();
    // Role 3 is asked for an opinion, other roles for a result; both texts are sent in the same
    // "result" field.
    resultPanel_->setHint(personalType == 3 ? "请输入处理意见" : "请输入处理结果");
    auto right = addRightBarButton(-1);
    // Recall belongs to tab 0 and archiving to tab 1, so the two never compete for the single
    // button. Where neither is offered, the button gets no title and no action here.
    if (controls_.has(Control::Recall)) {
        right->setTitle("撤回");
        right->addTarget([this] { onRecallServiceClick(); });
    } else if (controls_.has(Control::Archive)) {
        right->setTitle("归档");
        right->addTarget([this] { onCcPeopleArchiveClick(); });
    }
    layoutDetailView();
}

void CompanyServiceTraceDetailView::checkApplystatus(const Json& code) {
    trace::StatusText s = trace::detailStatus(false, code, vm::sim::Os::Ios);
    status_->setText(s.label);
    // A status without a colour leaves the label in the colour it had before.
    if (!s.colour.empty()) status_->setTextColor(colorWithHexString(s.colour));
}

void CompanyServiceTraceDetailView::checkApplystatus_pcatid0(const Json& code) {
    trace::StatusText s = trace::detailStatus(true, code, vm::sim::Os::Ios);
    status_->setText(s.label);
    if (!s.colour.empty()) status_->setTextColor(colorWithHexString(s.colour));
}

// Positions count from 1: the first thumbnail stands at x 10, the third at 10 + 70 * 2 = 150. A
// position outside the list adds nothing.
void CompanyServiceTraceDetailView::showDetailViewImages(int position) {
    auto addresses = split_strName_strChar(objectForKey(detailData, "image"), ",");
    if (position < 1 || position > static_cast<int>(addresses.size())) return;
    auto thumb = ImageView::create(Rect{10 + kThumbStep * (position - 1), 5, kThumb, kThumb});
    thumb->setImageWithURL(addresses[static_cast<std::size_t>(position - 1)]);
    pictureRow_->addSubview(thumb);
}

// The rows from the description down close up over the hidden ones; the description and the
// result grow with their texts and push what follows down.
void CompanyServiceTraceDetailView::layoutDetailView() {
    const double w = vmViewWidth();
    // Starts at 80, under the header of 70 and one gap; y then always holds the top of the next
    // visible row.
    double y = kHeader + kGap;
    // Puts a row at y and moves y past it; a hidden row takes no space. With a growing label the
    // text needs 10 above and below: a text 45 high makes a row of 65, while one 20 high would
    // need 40 and keeps the usual 50.
    auto place = [&](const ViewPtr& row, const LabelPtr& grows) {
        if (row->isHidden()) return;
        // A growing row is measured from kRow and not from its present height; otherwise a row
        // stretched by a long text would stay tall after a reload with a short one.
        double height = grows ? kRow : row->frame().height;
        if (grows) {
            double needed = heightForText(grows->text(), grows->font(), grows->frame().width);
            if (needed + 20 > kRow) height = needed + 20;
            grows->setFrame(Rect{grows->frame().x, 10, grows->frame().width, height - 20});
        }
        row->setFrame(Rect{0, y, w, height});
        y += height;
    };
    place(explainRow_, explain_);
    place(deadlineRow_, nullptr);
    place(pictureRow_, nullptr);
    y += kGap;
    place(managerRow_, nullptr);
    place(handlerRow_, nullptr);
    place(coHandlerRow_, nullptr);
    // The gap belongs to the result group. Added for a hidden group, it would join the gap below
    // and leave 20 instead of 10 above the process list.
    if (!resultRow_->isHidden()) y += kGap;
    place(resultRow_, result_);
    place(finishRow_, nullptr);
    y += kGap;
    // Only the top changes here; the height belongs to loadProcessDynamicListView, which sets it
    // from the entries.
    Rect list = processPanel_->frame();
    processPanel_->setFrame(Rect{0, y, w, list.height});
}

void CompanyServiceTraceDetailView::loadProcessDynamicListView() {
    // Entries are stacked at processHeight, so the old ones and the old height have to go before
    // the list is built again.
    processPanel_->removeAllChildren();
    processHeight = 0;
    const Json list = objectForKey(detailData, "processList");
    int n = list.is_array() ? static_cast<int>(list.size()) : 0;
    if (n == 0) {
        processPanel_->setHidden(true);
        // Even without entries the page needs its scroll height, or the rows above might not be
        // reachable on a low screen.
        detailPage_->setContentSize(Size{vmViewWidth(), processPanel_->frame().y + 80});
        return;
    }
    // Each call adds one entry at the present processHeight and raises it, so the calls have to
    // run in list order and the panel takes its height only afterwards.
    for (int i = 1; i <= n; ++i) showProcessDynamicLabel(i);
    Rect f = processPanel_->frame();
    processPanel_->setFrame(Rect{f.x, f.y, f.width, processHeight});
    processPanel_->setHidden(false);
    // Room at the end for the action bar's pair where one stands.
    double margin = 80;
    // This case and the next exclude each other, as they need different tabs or roles. With the
    // panel at y 500 and three entries of 56, the content height here is 500 + 168 + 85 = 753.
    if (pcatid == 1 && personalType == 1 && (serviceTrackerstatus == 1 || serviceTrackerstatus == 3)) margin = 85;
    if ((pcatid == 0 && serviceTrackerstatus == 4) || (pcatid == 1 && personalType == 3 && serviceTrackerstatus == 2))
        margin = 130;
    detailPage_->setContentSize(Size{vmViewWidth(), f.y + processHeight + margin});
}

// Draws the entry at a position counted from 1 and advances processHeight by its height. A
// position outside the list leaves both the panel and the height alone.
void CompanyServiceTraceDetailView::showProcessDynamicLabel(int idx) {
    const Json list = objectForKey(detailData, "processList");
    if (!list.is_array() || idx < 1 || idx > static_cast<int>(list.size())) return;
    const Json& entry = list[static_cast<std::size_t>(idx - 1)];
    const double w = vmViewWidth();
    // Created without height, because that is known only after the content has been measured; the
    // frame is set again at the end.
    auto row = View::create(Rect{0, processHeight, w, 0});
    auto portrait = ImageView::create(Rect{10, 10, 36, 36});
    portrait->setCornerRadius(18);
    portrait->setImageWithURL(common::userPortraitUrl(stringForKey(entry, "fromID")));
    row->addSubview(portrait);
    const Font font = systemFontOfSize(14);
    std::string name = stringForKey(entry, "fromName");
    double nameWidth = vm::ui::textWidth(name, font);
    auto nameLabel = common::addLabel(*row, Rect{56, 10, nameWidth, 20}, name, font);
    nameLabel->setTextColor(colorWithHexString("0c5782"));
    // The content starts 6 after the measured name and wraps in what is left. A name 42 wide gives
    // x 104, and at a width of 320 the text gets 320 - 104 - 10 = 206.
    double x = 56 + nameWidth + 6;
    std::string content = stringForKey(entry, "content");
    double contentHeight = heightForText(content, font, w - x - 10);
    if (contentHeight < 20) contentHeight = 20;
    auto contentLabel = common::addLabel(*row, Rect{x, 10, w - x - 10, contentHeight}, content, font);
    contentLabel->setNumberOfLines(0);
    contentLabel->setTextColor(colorWithHexString("666666"));
    // The floor of 56 is the portrait of 36 with 10 above and below. A text 30 high stays at 56,
    // one 60 high makes the entry 80.
    double height = (contentHeight + 20 > 56 ? contentHeight + 20 : 56);
    auto line = View::create(Rect{10, height - 1, w - 20, 1});
    line->setBackgroundColor(colorWithHexString("E5E5E5"));
    row->addSubview(line);
    row->setFrame(Rect{0, processHeight, w, height});
    processPanel_->addSubview(row);
    processHeight += height;
}

// ---- the proposer's and the co-handler's steps

void CompanyServiceTraceDetailView::onRecallServiceClick() {
    // Any value but 2 makes the finished request close the detail. Nothing is sent yet: the
    // question comes first, and doRecallClicked does the sending.
    checkClick = 1;
    common::askConfirmation<VMServiceRecallAlertView>(this);
}

void CompanyServiceTraceDetailView::doRecallClicked() {
    // The trace as it now stands decides: the reload that follows a deadline change may have
    // come while the question was open and found the trace taken on.
    if (!controls_.has(Control::Recall)) return;
    // The steps sent through steps_.edit share one kind of request; the opinion tells them apart.
    // The recall has no further fields to send.
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kRecall, {});
}

void CompanyServiceTraceDetailView::onAgreeClick() {
    checkClick = 1;
    common::askConfirmation<VMServiceAgreeAlertView>(this);
}

void CompanyServiceTraceDetailView::doOnAgreeClick() {
    // As for the recall: only while the trace as it now stands still offers the result to accept.
    if (!controls_.has(Control::AcceptPair)) return;
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kYes, {});
}

void CompanyServiceTraceDetailView::onDisagreeClick() {
    checkClick = 1;
    common::askConfirmation<VMServiceDisagreeAlertView>(this);
}

void CompanyServiceTraceDetailView::doOnDisagreeClick() {
    // Rejecting is tested against the same control as accepting, since the two buttons are offered
    // as a pair.
    if (!controls_.has(Control::AcceptPair)) return;
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kNo, {});
}

// Sends at once, without a question. With no wait between the tap and the request, controls_ is
// not tested again; the button is set up where the last load offered archiving.
void CompanyServiceTraceDetailView::onCcPeopleArchiveClick() {
    checkClick = 1;
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kArchive, {});
}

// The common end of the item requests. With checkClick at 2 a successful deadline change reloads
// the trace and keeps the detail open; after the other steps a success closes the detail and
// notifies under kTrace.
void CompanyServiceTraceDetailView::confirmRequestFinished_request(bool finished, FormRequest& request) {
    if (checkClick == 2) {
        // The deadline change: the detail stays and loads the trace again. A change that was
        // not made never shows as made: a refusal puts the stored deadline back, as "取消"
        // does; after a failed transfer the chosen moment stays, with "确定" and "取消" to send
        // it again.
        if (common::finishItemRequest(*this, finished, request, common::kNetworkError, [this] { reloadData(true); }))
            return;
        // The answer is read only if the request finished; a failed transfer has none to judge.
        // The buttons were hidden when the change was sent, so the second branch has to bring them
        // back.
        bool refused = finished && common::readEnvelope(request.responseString()).refused;
        if (refused) onCancelEditTimeClick();
        else showDeadlineButtons(true);
        return;
    }
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(kTrace); });
}

// ---- the person in charge's and the handler's steps

void CompanyServiceTraceDetailView::onCompleteAndFinishClick() {
    // Only opens the panel; the result goes out when its confirm button calls
    // onHandleRusltTapClicked.
    resultPanel_->open(true, vmViewHeight());
}

// Each of these controls stands for a result button and a member-pick button, so this one test
// serves the panel and the handler pick alike.
bool CompanyServiceTraceDetailView::resultAllowed() const {
    return controls_.has(Control::CompleteAssign) || controls_.has(Control::ConcludeTransfer);
}

void CompanyServiceTraceDetailView::onHandleRusltTapClicked() {
    // The panel may have been open while a reload took the step away; then the typed text is not
    // sent.
    if (!resultAllowed()) return;
    checkClick = 1;
    // Role 3 concludes with kFinish; any other role that gets here completes with kEnd.
    const char* opinion = stringForKey(detailData, "personalType") == "3" ? common::opinion::kFinish : common::opinion::kEnd;
    steps_.edit(stringForKey(detailData, "itemid"), opinion, {{"result", resultPanel_->opinion()}});
}

void CompanyServiceTraceDetailView::onHandleCancelTapClicked() { resultPanel_->close(); }

void CompanyServiceTraceDetailView::textViewDidChange() { resultPanel_->updateHint(); }

void CompanyServiceTraceDetailView::onAssignClick() {
    // Marks the coming pick as a handler for the trace; the draft form sets 1 for its manager.
    // Both picks return through memberSelected_userName_nickName, which has nothing else to tell
    // them apart.
    checkMan = 2;
    common::openMemberPicker(*this, *this, false);
}

// Serves assignment and transfer alike: both post the chosen person as executor with the same
// opinion. The closing of the detail follows from checkClick 1 when the request succeeds.
void CompanyServiceTraceDetailView::doAssignTask(const std::string& userId) {
    checkClick = 1;
    detailData["executor"] = userId;
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(kTrace),
                            {{"itemid", stringForKey(detailData, "itemid")},
                             {"executor", userId},
                             {"opinion", common::opinion::kProcess}});
}

void CompanyServiceTraceDetailView::memberSelected_userName_nickName(const std::string& userId, const std::string&,
                                                                     const std::string& nickName) {
    // The picker closes before the pick is judged, so a refusal is shown over the detail and not
    // over the picker.
    dismissModalViewControllerAnimated(true);
    if (checkMan == 2) {
        // The trace as it now stands decides: a reload since the picker opened may have taken
        // the assignment or the transfer away.
        if (!resultAllowed()) return;
        std::string proposer = stringForKey(detailData, "proposer");
        std::string manager = stringForKey(detailData, "mainUser");
        const char* refusal = nullptr;
        // The first reason that applies is the one shown: a user who is also the person in charge
        // and picks himself is told he cannot send to himself. The proposer and manager tests skip
        // empty ids, so a field absent from the record cannot refuse anyone.
        if (userId == loginUserId()) refusal = "不可发送给自己。";
        else if (!proposer.empty() && userId == proposer) refusal = "不可转派给服务发起人";
        else if (!manager.empty() && userId == manager) refusal = "不可转派给服务负责人";
        if (refusal) {
            showAlert_alertText(common::kNoticeTitle, refusal);
            return;
        }
        doAssignTask(userId);
        return;
    }
    // A draft's manager pick. A refusal comes back as the text to show and leaves the row as it
    // is; otherwise the row is rebuilt with the new person.
    if (auto refusal = people.pickManager(userId, nickName)) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    rebuildApproverListView();
}

// These buttons lie over the completing and assigning pair in the same slots; hiding them uncovers
// that pair again if it is offered.
void CompanyServiceTraceDetailView::showDeadlineButtons(bool shown) {
    editTimeButton_->setHidden(!shown);
    cancelTimeButton_->setHidden(!shown);
}

void CompanyServiceTraceDetailView::openNewDeadlineChooser(int mode) {
    // "确定" and "取消" appear as soon as the chooser opens, before a moment is picked.
    showDeadlineButtons(true);
    // The chooser starts from detailData, so after an unsent choice it opens at that choice and
    // not at the stored deadline.
    sheet_ = trace::IosTraceForm::chooseDeadline(
        this, integerForKey(detailData, "endTime"), mode, hostSheet_,
        [] { return std::make_shared<VMKServiceNewOverDatePicker>(); },
        [this](long long s) { didNewOverDateSelected(s); });
}

// Four entry points for two jobs: the IOS8 pair and the other pair do the same, because the kind
// of sheet follows hostSheet_ in the chooser. Mode 1 comes from the date, mode 0 from the time.
void CompanyServiceTraceDetailView::onNewOverDateTapClickedIOS8() { openNewDeadlineChooser(1); }
void CompanyServiceTraceDetailView::onNewOverTimeTapClickedIOS8() { openNewDeadlineChooser(0); }
void CompanyServiceTraceDetailView::onNewOverDateTapClicked() { openNewDeadlineChooser(1); }
void CompanyServiceTraceDetailView::onNewOverTimeTapClicked() { openNewDeadlineChooser(0); }

void CompanyServiceTraceDetailView::didNewOverDateSelected(long long seconds) {
    // A chooser opened before a load that took the deadline change away changes nothing.
    if (!controls_.has(Control::Deadline)) return;
    // Nothing is sent here. The choice waits in detailData for "确定", while loadedEndTime_ keeps
    // the value to go back to.
    detailData["endTime"] = seconds;
    applyData5();
    // A chosen moment shows with "确定" and "取消", also where a load came between.
    showDeadlineButtons(true);
}

void CompanyServiceTraceDetailView::applyData5() {
    showMoment(integerForKey(detailData, "endTime"), *deadlineDate_, *deadlineTime_, *deadlineWeek_);
}

void CompanyServiceTraceDetailView::onDoEditTimeClick() {
    if (!controls_.has(Control::Deadline)) return;
    // With 2 the finished request reloads the trace where other steps would close it. It has to be
    // set before sending, because the answer is judged by it.
    checkClick = 2;
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(kTrace),
                            {{"itemid", stringForKey(detailData, "itemid")},
                             {"newTime", stringForKey(detailData, "endTime")}});
    // Hidden while the answer is awaited, so the same change cannot be sent twice by a second tap;
    // they come back if the transfer fails.
    showDeadlineButtons(false);
}

void CompanyServiceTraceDetailView::onCancelEditTimeClick() {
    showDeadlineButtons(false);
    // The deadline was never saved: the row shows the loaded one again.
    detailData["endTime"] = loadedEndTime_;
    applyData5();
}

// ---- the draft form

void CompanyServiceTraceDetailView::applyData2() {
    // The draft form is filled at each load, even when the record page is the one shown, so its
    // fields do not keep values from an earlier load.
    form_.name->setText(stringForKey(detailData, "title"));
    form_.coHandlers->setText(stringForKey(detailData, "CCName"));
    rebuildDraftImageListView();
}

void CompanyServiceTraceDetailView::applyData3() { form_.showDeadline(integerForKey(detailData, "endTime")); }

void CompanyServiceTraceDetailView::applyData6() { form_.showExplain(stringForKey(detailData, "explain")); }

void CompanyServiceTraceDetailView::onServiceNameTapClicked() {
    const double w = vmViewWidth();
    // A view lower than 504 moves the page up by 35 while the name is edited and gives it a fixed
    // size of 320 by 560; a taller one keeps the normal frame.
    if (vmViewHeight() < 504) draftPage_->setFrame(Rect{0, -35, 320, 560});
    else draftPage_->setFrame(Rect{0, topY(), w, vmViewHeight() - kBar});
    form_.startNameEditing([this] { dismissKeyBoard(); }, kKeyboardBar);
}

void CompanyServiceTraceDetailView::dismissKeyBoard() {
    // Restores the normal frame whichever branch startNameEditing was reached through; without it
    // a low screen would keep the page shifted up.
    draftPage_->setFrame(Rect{0, topY(), vmViewWidth(), vmViewHeight() - kBar});
    form_.name->resignFirstResponder();
}

void CompanyServiceTraceDetailView::onServiceDescriptionTapClicked() {
    auto editor = std::make_shared<VMKDraftServiceContentEdit>();
    editor->init();
    editor->contentText = stringForKey(detailData, "explain");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

// Works like the chooser for a sent trace but shows no "确定" and "取消": a draft's deadline waits in
// detailData and goes out with the whole form.
void CompanyServiceTraceDetailView::openDraftDeadlineChooser(int mode) {
    sheet_ = trace::IosTraceForm::chooseDeadline(
        this, integerForKey(detailData, "endTime"), mode, hostSheet_,
        [] { return std::make_shared<VMKServiceOverDftDatePicker>(); }, [this](long long s) { didOverDateSelected(s); });
}

void CompanyServiceTraceDetailView::onSelectOverDateTapClickedIOS8() { openDraftDeadlineChooser(1); }
void CompanyServiceTraceDetailView::onSelectOverTimeTapClickedIOS8() { openDraftDeadlineChooser(0); }
void CompanyServiceTraceDetailView::onSelectOverDateTapClicked() { openDraftDeadlineChooser(1); }
void CompanyServiceTraceDetailView::onSelectOverTimeTapClicked() { openDraftDeadlineChooser(0); }

void CompanyServiceTraceDetailView::didOverDateSelected(long long seconds) {
    detailData["endTime"] = seconds;
    applyData3();
}

void CompanyServiceTraceDetailView::onAddNewManagerTappClicked() {
    checkMan = 1;
    common::openMemberPicker(*this, *this, false);
}

void CompanyServiceTraceDetailView::rebuildApproverListView() {
    // Before the first load there is no record to build the row from, so an early call does
    // nothing.
    if (!loaded_) return;
    people.rebuildApproverListView(detailData);
    form_.showAddManager(people.cc == 0);
}

void CompanyServiceTraceDetailView::onDeleteApproverTapClicked() {
    people.removeManager();
    rebuildApproverListView();
}

// Passes the present co-handlers to the picker. The answer arrives in memberCheckedSelectedEx and
// not in the single-pick callback, which is why checkMan is left alone.
void CompanyServiceTraceDetailView::onAddAssistManTapClicked() {
    common::openMemberPicker(*this, *this, true, objectForKey(detailData, "CC"));
}

void CompanyServiceTraceDetailView::memberCheckedSelectedEx(const Json& records) {
    dismissModalViewControllerAnimated(true);
    if (auto refusal = people.chooseCoHandlers(records, detailData, *form_.coHandlers))
        showAlert_alertText(common::kNoticeTitle, *refusal);
}

void CompanyServiceTraceDetailView::rebuildDraftImageListView() {
    pictures.rebuildDraftImageListView();
    // onDoConfirmSendClick posts nowImage from detailData, so it has to be renewed whenever the
    // stored pictures change. The layout follows because the list may have a new height.
    detailData["nowImage"] = pictures.nowImage();
    layoutDraftForm();
}

void CompanyServiceTraceDetailView::onDeleteDraftImgClicked(int position) {
    // The question is answered later by a call without arguments, so the position is kept here
    // until then.
    pendingStoredPicture_ = position;
    common::askConfirmation<VMDelDraftImgAlertView>(this);
}

// Removes the remembered stored picture and then renews nowImage; skipping that would send the
// removed picture as still kept.
void CompanyServiceTraceDetailView::onDoConfirmDelDraftImgClick() {
    pictures.removeStored(pendingStoredPicture_);
    detailData["nowImage"] = pictures.nowImage();
    layoutDraftForm();
}

void CompanyServiceTraceDetailView::onAddPhotoClicked(const View* sender) { addImageButtonPressed(sender); }

void CompanyServiceTraceDetailView::imageSelected(const std::string& filePath) { pictures.imageSelected(filePath); }

void CompanyServiceTraceDetailView::rebuildImageListView() { pictures.rebuildImageListView(); }

void CompanyServiceTraceDetailView::onDeleteImgClicked(int position) {
    pendingNewPicture_ = position;
    common::askConfirmation<VMServiceDelDraftImgAlertView>(this);
}

// nowImage stays as it is: pictures added in this opening are not listed there but are uploaded
// from pictures.imageArray.
void CompanyServiceTraceDetailView::onDoConfirmDelImgClick() { pictures.removeNew(pendingNewPicture_); }

// Leaves one row height free below the pictures. With the pictures at 400 and 80 high, the content
// height is 400 + 80 + 50 = 530.
void CompanyServiceTraceDetailView::layoutDraftForm() {
    draftPage_->setContentSize(Size{vmViewWidth(), form_.picturesTop + pictures.height() + kRow});
}

void CompanyServiceTraceDetailView::onSendApproveClick() {
    // The form is tested before the question is asked, so the user confirms only a draft that
    // passed; the first problem found is the one shown.
    if (auto problem = trace::IosTraceForm::firstProblem(form_.name->text(), form_.explain->text(), people.cc)) {
        showAlert_alertText(common::kNoticeTitle, *problem);
        return;
    }
    common::askConfirmation<VMServiceDraftSendAlertView>(this);
}

void CompanyServiceTraceDetailView::onDoConfirmSendClick() {
    // Name and explanation are read from the form's fields. Deadline, people and kept pictures
    // come from detailData, which therefore has to be up to date by now. The new pictures travel
    // separately as imageArray, and the co-handler ids are converted by postedIdList first.
    uploader_ = trace::startIosTraceUpload(*this, *this, form_.name->text(), pictures.imageArray,
                                           {{"explain", form_.explain->text()},
                                            {"endTime", stringForKey(detailData, "endTime")},
                                            {"itemid", stringForKey(detailData, "itemid")},
                                            {"mainUser", stringForKey(detailData, "mainUser")},
                                            {"CC", common::postedIdList(stringForKey(detailData, "CC"))},
                                            {"nowImage", stringForKey(detailData, "nowImage")}});
}

// An upload ends here and not in confirmRequestFinished_request, so checkClick plays no part in
// sending a draft.
void CompanyServiceTraceDetailView::uploadFinished_boardId_pid_finished(VMChatInputUploader& uploader, long long,
                                                                        long long, bool finished) {
    trace::finishIosTraceUpload(*this, uploader, finished);
}

void CompanyServiceTraceDetailView::onSaveDraftsClick() {
    checkClick = 1;
    common::askConfirmation<VMServiceDeleteDraftsAlertView>(this);
}

// Reached after the question that onSaveDraftsClick asks. The removal takes the item id as a
// number, whereas the other steps post it as text.
void CompanyServiceTraceDetailView::doneDeleteServieDraft() { steps_.remove(integerForKey(detailData, "itemid")); }

}  // namespace plugin_10052
