/*
 * Shows one project's progress events in a table and sends praise for them. The project id and the
 * closed flag are handed over first, because viewDidLoad reads both when it sets the category and
 * decides on the add button. Each row is built once, then found again by tags and refilled. Praise
 * requests end in confirmRequestFinished_request, which reloads the list, as does a notification
 * about progress events.
 */
#include "ios/CompanyProjectTrackingListView.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/ios/RequestCompletion.h"
#include "common/progressevents/EventRecord.h"
#include "host/ios/Label.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;
namespace events = vm::common::progressevents;

namespace plugin_10047 {

namespace {
// The parts of a row, found again by these tags when the host reuses the row view.
enum RowTag { kPanelTag = 9001, kMarkTag, kSubjectTag, kDateTag, kNameTag, kPraiseTag, kPraiseIconTag, kPraiseCountTag, kReplyCountTag };

// The count colours of the praise control: praised, and not.
const char* const kPraisedColour = "5DD07C";
// Also the colour of the reply count, which has no second state.
const char* const kNotPraisedColour = "999999";

// Gives null when no subview has the tag or the one found is of another type. Only the panel
// lookup tests for that; the other lookups count on buildRow having made the part.
template <class T>
T* part(View& rowView, int tag) {
    return dynamic_cast<T*>(rowView.subviewWithTag(tag));
}
}  // namespace

void CompanyProjectTrackingListView::init() {
    FunctionListController::init();
    setFunctionName(common::server::kProgressEvent);
    setFilterStyle(-1);
    setListMode(0);
}

void CompanyProjectTrackingListView::setTransmitId(const vm::Json& value) { projectId = integerValue(value); }

void CompanyProjectTrackingListView::setIsEnd(const vm::Json& value) { isEnd = value; }

void CompanyProjectTrackingListView::viewDidLoad() {
    FunctionListController::viewDidLoad();
    getTableView()->setAllowsSelection(true);
    reloadData(true);
    setCategoryId(projectId);
    praiseImage_ = VMPlugin::pluginImage("praise.png");
    unPraiseImage_ = VMPlugin::pluginImage("unPraise.png");
    contentImage_ = VMPlugin::pluginImage("content.png");
    mainImage_ = VMPlugin::pluginImage("main.png");
    // The notification carries the name of the server function, so a screen that posts it after a
    // change makes this list reload.
    observeNotification(common::server::kProgressEvent, [this] { newEventAdded(); });
    // The flag is read once, here; setting isEnd later neither adds nor removes the button.
    if (events::iosProjectOpen(isEnd)) {
        auto add = addRightBarButton(0);
        add->addTarget([this] { onAddProjectEvent(); });
    }
}

// Equal to the panel height in buildRow; the two have to change together.
double CompanyProjectTrackingListView::commonListHeightForRow(int) { return 70; }

// Creates the parts without event data and places them from the view's width. At a width of 320
// the lower line holds the name from 60 to 190, the praise control from 195 to 255, the reply icon
// from 260 to 276 and its count from 278 to 318, so widening one part means moving its neighbours.
void CompanyProjectTrackingListView::buildRow(View& rowView) {
    double w = vmViewWidth();
    auto panel = View::create(Rect{0, 0, w, 70});
    panel->setTag(kPanelTag);
    auto mark = ImageView::create(Rect{10, 10, 16, 16});
    mark->setTag(kMarkTag);
    mark->setImage(mainImage_);
    panel->addSubview(mark);
    common::addLabel(*panel, Rect{10, 8, w - 120, 20}, "", boldSystemFontOfSize(16))->setTag(kSubjectTag);
    auto date = common::addLabel(*panel, Rect{w - 100, 8, 90, 20}, "", 13);
    date->setTag(kDateTag);
    date->setTextColor(colors::gray());
    date->setTextAlignment(TextAlignment::Right);
    auto caption = common::addLabel(*panel, Rect{10, 40, 50, 20}, "负责人", 14);
    caption->setTextColor(colors::gray());
    auto name = common::addLabel(*panel, Rect{60, 40, w - 190, 20}, "", 14);
    name->setTag(kNameTag);
    name->setTextColor(colors::darkGray());

    // Icon and count sit in a view of their own so that one tap gesture covers both; their frames
    // are relative to it, not to the panel.
    auto praise = View::create(Rect{w - 125, 35, 60, 30});
    praise->setTag(kPraiseTag);
    auto icon = ImageView::create(Rect{0, 7, 16, 16});
    icon->setTag(kPraiseIconTag);
    praise->addSubview(icon);
    common::addLabel(*praise, Rect{18, 5, 42, 20}, "", 13)->setTag(kPraiseCountTag);
    panel->addSubview(praise);
    // Needs no tag, as its picture is the same for every event and is never looked up again.
    auto content = ImageView::create(Rect{w - 60, 42, 16, 16});
    content->setImage(contentImage_);
    panel->addSubview(content);
    auto replies = common::addLabel(*panel, Rect{w - 42, 40, 40, 20}, "", 13);
    replies->setTag(kReplyCountTag);
    replies->setTextColor(colorWithHexString(kNotPraisedColour));
    rowView.addSubview(panel);
}

void CompanyProjectTrackingListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    // The panel's tag tells a row that is already built from a fresh one; without this test a
    // reused row would get a second panel on top of the first.
    if (!part<View>(*rowView, kPanelTag)) buildRow(*rowView);
    const vm::Json& row = getDataAtIndex(rowIndex);
    long long id = integerForKey(row, "id");
    double w = vmViewWidth();

    bool milestone = integerForKey(row, "isMilestone") == 1;
    part<View>(*rowView, kMarkTag)->setHidden(!milestone);
    auto* subject = part<Label>(*rowView, kSubjectTag);
    // A milestone moves the subject 20 to the right and makes it 20 narrower, so the right edge
    // stays put. At a width of 320 that is 30 + 180 or 10 + 200, both 210, which leaves 10 before
    // the date.
    subject->setFrame(Rect{milestone ? 30.0 : 10.0, 8, w - (milestone ? 140.0 : 120.0), 20});
    subject->setText(stringForKey(row, "evolveName"));
    part<Label>(*rowView, kDateTag)->setText(common::formatTime(integerForKey(row, "submitTime"), "%Y-%m-%d"));
    part<Label>(*rowView, kNameTag)->setText(stringForKey(row, "mainUserName"));

    // The praise control: its picture, its count's colour and the request a tap sends follow the
    // row's state; a state that is neither 0 nor 1 shows the count alone and takes no tap.
    std::string state = stringForKey(row, "isPraise");
    bool known = state == "0" || state == "1";
    bool praised = state == "1";
    auto* control = part<View>(*rowView, kPraiseTag);
    auto* icon = part<ImageView>(*control, kPraiseIconTag);
    icon->setHidden(!known);
    icon->setImage(praised ? praiseImage_ : unPraiseImage_);
    auto* count = part<Label>(*control, kPraiseCountTag);
    count->setText("(" + stringForKey(row, "praiseTotal") + ")");
    count->setTextColor(colorWithHexString(praised ? kPraisedColour : kNotPraisedColour));
    // A reused row may still carry the gesture of its previous event, so an unknown state has to
    // remove it and not merely skip adding one. The handlers copy the id, which ties the tap to
    // the event bound here.
    if (!known) control->removeTapGesture();
    else if (praised) control->addTapGesture([this, id] { onCancelPraiseClicked(id); });
    else control->addTapGesture([this, id] { onAddPraiseClicked(id); });

    part<Label>(*rowView, kReplyCountTag)->setText("(" + stringForKey(row, "replyTotal") + ")");
    rowView->setTag(static_cast<int>(id));
}

void CompanyProjectTrackingListView::commonListItemSelected(long long itemId) {
    vm::Json column{{"functionExt", common::fn::kProgressEventDetail}, {"function", 0}, {"contentId", itemId}};
    // The flag is passed on only if it was handed to this list; a null one leaves the key out
    // altogether.
    if (!isEnd.is_null()) column["isEnd"] = isEnd;
    doVelmorController_columnJSON_titleText(0, column, "动态详情");
}

void CompanyProjectTrackingListView::onAddProjectEvent() {
    // The new event has no id yet, so the form gets the project under "pcatid" where the detail
    // screen gets "contentId".
    vm::Json column{{"functionExt", common::fn::kNewProgressEvent}, {"function", 0}, {"pcatid", projectId}};
    doVelmorController_columnJSON_titleText(0, column, "发布动态");
}

void CompanyProjectTrackingListView::newEventAdded() { reloadData(true); }

void CompanyProjectTrackingListView::onAddPraiseClicked(long long itemId) { sendPraise(itemId, common::opinion::kSome); }

void CompanyProjectTrackingListView::onCancelPraiseClicked(long long itemId) {
    sendPraise(itemId, common::opinion::kCancel);
}

// Praising and withdrawing are the same edit of the event and differ only in the opinion. The row
// itself is not touched here; its new state and total come with the reload after the answer.
void CompanyProjectTrackingListView::sendPraise(long long itemId, const char* opinion) {
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kProgressEvent),
                            {{"itemid", std::to_string(itemId)}, {"opinion", opinion}}, false);
}

void CompanyProjectTrackingListView::confirmRequestFinished_request(bool finished, FormRequest& request) {
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed, [this] { reloadData(true); });
}

}  // namespace plugin_10047
