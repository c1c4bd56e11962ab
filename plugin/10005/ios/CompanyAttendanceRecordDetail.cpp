/*
 * Shows one attendance record with its comments on iOS and sends new ones. viewDidLoad builds the
 * rows with empty texts and asks for the data; updateDataViews takes the loaded record into
 * detailData, replyViewData writes it into the labels, and layoutRows then places the rows by the
 * heights of those texts. A comment goes from the bar through doConfirmClick to sendComment, which
 * takes the item id from detailData. The end of that request loads the record again, and the cycle
 * repeats.
 */
#include "ios/CompanyAttendanceRecordDetail.h"

#include "common/DateFormat.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/attendance/AttendanceCodes.h"
#include "common/ios/FormRows.h"
#include "common/ios/MessageBar.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;
namespace attendance = vm::common::attendance;

namespace plugin_10005 {

namespace {

const common::MessageBarTexts kMessageBar{.hint = "我来说两句", .caption = "评论", .send = "发表"};
constexpr double kRowWidth = 300;
// The width of the value labels and also the width at which layoutRows measures their texts; the
// two must agree, or the computed heights do not fit the wrapped lines.
constexpr double kValueWidth = 250;
const Font kValueFont{15, false};

LabelPtr addLabel(View& into, Rect frame, const std::string& text, const Color& colour) {
    auto label = vm::common::addLabel(into, frame, text, kValueFont);
    label->setTextColor(colour);
    return label;
}

// Adds the row to its parent and returns it, since the value labels are placed in the row's own
// coordinates. With a height of 40 and a gap of 5, the four rows start at 10, 55, 100 and 145.
ViewPtr addRow(View& into, double y, const char* caption) {
    auto row = View::create(Rect{10, y, kRowWidth, 40});
    row->setBorder(1, colors::lightGray());
    addLabel(*row, Rect{5, 10, 50, 20}, caption, colors::gray());
    into.addSubview(row);
    return row;
}

}  // namespace

void CompanyAttendanceRecordDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kAttendance);
}

std::string CompanyAttendanceRecordDetail::checkWeekDay(const std::string& digit) {
    // Only a single character from '0' to '6' is turned into a number: "3" gives 3, while "7",
    // "12" and an empty text give an empty name.
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '6') return {};
    return common::weekdayName(digit[0] - '0', vm::sim::Os::Ios);
}

void CompanyAttendanceRecordDetail::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    // Kept from loading time for beginEditing, which treats low screens differently.
    screenHeight_ = vmViewHeight();
    scroll_ = ScrollView::create(Rect{0, topY(), vmViewWidth(), vmViewHeight()});
    view()->addSubview(scroll_);
    const Color dark = colors::darkGray();

    auto timeRow = addRow(*scroll_, 10, "时间：");
    date_ = addLabel(*timeRow, Rect{55, 10, 95, 20}, "", dark);
    weekday_ = addLabel(*timeRow, Rect{150, 10, 60, 20}, "", dark);
    time_ = addLabel(*timeRow, Rect{215, 10, 60, 20}, "", dark);
    auto typeRow = addRow(*scroll_, 55, "类型：");
    type_ = addLabel(*typeRow, Rect{55, 10, kValueWidth, 20}, "", dark);
    // This row and the remark row are kept as members because layoutRows changes their heights;
    // the time and type rows stay as they are built here.
    addressRow_ = addRow(*scroll_, 100, "地点：");
    address_ = addLabel(*addressRow_, Rect{55, 10, kValueWidth, 20}, "", dark);
    // Zero lets the label use as many lines as it needs, which the height computed in layoutRows
    // counts on.
    address_->setNumberOfLines(0);
    remarkRow_ = addRow(*scroll_, 145, "备注：");
    remark_ = addLabel(*remarkRow_, Rect{55, 10, kValueWidth, 20}, "", dark);
    remark_->setNumberOfLines(0);

    bar_ = std::make_unique<common::IosMessageBar>(
        *scroll_, Rect{10, 190, kRowWidth, 50}, kMessageBar, VMPlugin::pluginImage("message1.png"),
        [this] { beginEditing(); }, [this] { doConfirmClick(); });

    // The panel's place and height hold only until layoutRows runs.
    commentPanel_ = View::create(Rect{10, 250, kRowWidth, 10});
    comments_ = addLabel(*commentPanel_, Rect{5, 5, kRowWidth - 10, 0}, "", dark);
    comments_->setNumberOfLines(0);
    scroll_->addSubview(commentPanel_);

    scroll_->addTapGesture([this] { onDismissKeyBord(); });
    // Has to follow the creation of the bar and the comment panel, since it moves both. It
    // arranges the empty form; the record arrives later through updateDataViews.
    layoutRows();
    reloadData(true);
}

void CompanyAttendanceRecordDetail::updateDataViews() {
    // The whole record is replaced, so a value written into detailData on the spot, such as the
    // "descr" of VMKReplyEditItem, lasts only until the next load.
    detailData = getItemDetailData();
    replyViewData();
}

void CompanyAttendanceRecordDetail::replyViewData() {
    long long time = integerForKey(detailData, "Time");
    date_->setText(common::formatTime(time, "%Y-%m-%d"));
    // "%w" gives the weekday as one digit with Sunday as 0, the form that checkWeekDay accepts.
    weekday_->setText(checkWeekDay(common::formatTime(time, "%w")));
    time_->setText(common::formatTime(time, "%H:%M"));
    auto type = attendance::signTypeText(objectForKey(detailData, "workType"));
    type_->setText(type ? *type : "");
    address_->setText(stringForKey(detailData, "address"));
    remark_->setText(stringForKey(detailData, "remark"));
    bar_->setCount(stringForKey(detailData, "totalEstimate"));
    std::string list;
    vm::Json entries = objectForKey(detailData, "itemlist");
    // A record without a comment list, or with something else in its place, gives an empty text;
    // entries that are not objects are passed over.
    if (entries.is_array()) {
        for (const auto& entry : entries) {
            if (!entry.is_object()) continue;
            list += stringForKey(entry, "othername") + "：" + stringForKey(entry, "descr") + "\n";
        }
    }
    comments_->setText(list);
    // Comes after the texts are set because the heights are measured from them.
    layoutRows();
}

void CompanyAttendanceRecordDetail::layoutRows() {
    // The address and remark rows grow with their texts; everything below moves down.
    double y = 100;
    // The loop starts below the fixed time and type rows. A text 18 high keeps the least sizes,
    // label 20 and row 40, so the next row starts at 145; a text 54 high gives a row of 74 and
    // moves the next start to 179.
    for (auto [row, label] : {std::pair{addressRow_, address_}, std::pair{remarkRow_, remark_}}) {
        double h = heightForText(label->text(), label->font(), kValueWidth);
        Rect f = label->frame();
        f.height = std::max(20.0, h);
        label->setFrame(f);
        row->setFrame(Rect{10, y, kRowWidth, std::max(40.0, h + 20)});
        y += row->frame().height + 5;
    }
    Rect bar = bar_->view()->frame();
    bar.y = y;
    bar_->view()->setFrame(bar);
    y += bar.height + 10;
    double listHeight = heightForText(comments_->text(), comments_->font(), kRowWidth - 10);
    comments_->setFrame(Rect{5, 5, kRowWidth - 10, listHeight});
    commentPanel_->setFrame(Rect{10, y, kRowWidth, listHeight + 10});
    // The content ends at the lower edge of the comment panel, so a long list can be scrolled to
    // its last line.
    scroll_->setContentSize(Size{vmViewWidth(), y + listHeight + 10});
}

void CompanyAttendanceRecordDetail::beginEditing() {
    // Only a view at most 416 high is moved up for writing; onDismissKeyBord puts the normal frame
    // back.
    if (screenHeight_ <= 416) scroll_->setFrame(Rect{0, -10, 320, 480});
}

void CompanyAttendanceRecordDetail::onDismissKeyBord() {
    // Text that was typed and not sent is discarded.
    bar_->endWriting();
    // Set on every dismissal, even when beginEditing changed nothing; it is the same frame that
    // viewDidLoad gives.
    scroll_->setFrame(Rect{0, topY(), vmViewWidth(), vmViewHeight()});
}

void CompanyAttendanceRecordDetail::doConfirmClick() { sendComment(bar_->text()); }

// Takes the text as an argument instead of reading the bar, so VMKReplyEditItem can send through
// it too.
void CompanyAttendanceRecordDetail::sendComment(const std::string& text) {
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kAttendance),
                            {{"itemid", stringForKey(detailData, "itemid")}, {"descr", text}});
}

void CompanyAttendanceRecordDetail::confirmRequestFinished_request(bool finished, FormRequest& request) {
    hideProgress();
    // The record is loaded again whatever the outcome.
    reloadData(true);
    // The dismissal discards the typed text, so it is handed over as a callback and not called
    // here: finishItemRequest determines whether it runs.
    common::finishItemRequest(*this, finished, request, common::kNetworkError, [this] { onDismissKeyBord(); });
}

}  // namespace plugin_10005
