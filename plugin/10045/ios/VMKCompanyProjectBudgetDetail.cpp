/*
 * Keeps the budget items in three parallel lists and redraws the rows from them after each change.
 * viewDidLoad fills the lists from the column keys when the item id is 0, and otherwise starts a
 * load whose record updateDataViews reads. A tap on an amount or on the add row opens the overlay;
 * its buttons edit the lists at position, close the overlay and call rebuildBudgetListView. That
 * method also brings the lists to one length, which the index-based edits rely on. "保存" on the
 * navigation bar hands the lists to the opener.
 */
#include "ios/VMKCompanyProjectBudgetDetail.h"

#include <cmath>

#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/projectapply/BudgetLists.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/ImageView.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMDeleteBudgetDatailAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace projectapply = vm::common::projectapply;

namespace plugin_10045 {

namespace {
constexpr double kTotalHeight = 50;
constexpr double kItemHeight = 45;
// Item rows start at 60, below the total row and a gap of 10.
constexpr double kItemsTop = kTotalHeight + 10;
// The overlay's panel of fields and buttons, and how far the overlay moves up while a field
// has the keyboard.
constexpr double kPanelHeight = 210;
constexpr double kKeyboardLift = 150;

const char* kSeparatorRefused = "预算类别和说明不能包含~！";

LabelPtr addLabel(View& into, Rect frame, const std::string& text) { return common::addLabel(into, frame, text, 15); }

ButtonPtr addButton(View& into, Rect frame, const std::string& title, Color background, std::function<void()> action) {
    auto b = Button::create(frame);
    b->setTitle(title);
    b->setBackgroundColor(background);
    b->addTarget(std::move(action));
    into.addSubview(b);
    return b;
}

// Gives an empty text for an index past the end, so a short list can't be read out of range.
std::string entry(const std::vector<std::string>& list, std::size_t i) { return i < list.size() ? list[i] : std::string(); }
}  // namespace

void VMKCompanyProjectBudgetDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kProjectApplication);
}

// The three setters only store the value. showNewBudgetList reads it during viewDidLoad, so they
// have to be called before that.
void VMKCompanyProjectBudgetDetail::setBudgetName(const vm::Json& value) { budgetName_ = value; }
void VMKCompanyProjectBudgetDetail::setBudgetPrice(const vm::Json& value) { budgetPrice_ = value; }
void VMKCompanyProjectBudgetDetail::setBudgetEvent(const vm::Json& value) { budgetEvent_ = value; }

void VMKCompanyProjectBudgetDetail::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    double w = vmViewWidth();
    page_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    page_->setBackgroundColor(colorWithHexString("EEEEEE"));
    view()->addSubview(page_);

    auto totalRow = View::create(Rect{0, 0, w, kTotalHeight});
    totalRow->setBackgroundColor(colors::white());
    addLabel(*totalRow, Rect{10, 0, 90, kTotalHeight}, "预算总额：");
    total_ = addLabel(*totalRow, Rect{100, 0, w - 110, kTotalHeight}, "");
    page_->addSubview(totalRow);

    // This place is provisional: rebuildBudgetListView moves the row below the last item.
    addRow_ = View::create(Rect{0, kItemsTop, w, kItemHeight});
    addRow_->setBackgroundColor(colors::white());
    auto plus = ImageView::create(Rect{10, (kItemHeight - 20) / 2, 20, 20});
    plus->setImage(VMPlugin::pluginImage("newAddImg.png"));
    addRow_->addSubview(plus);
    addLabel(*addRow_, Rect{40, 0, w - 50, kItemHeight}, "新建预算项目");
    addRow_->addTapGesture([this] { onNewAddBudgetTapClicked(); });
    page_->addSubview(addRow_);

    handBack_ = addRightBarButton(-1);
    handBack_->setTitle("保存");
    // Stays hidden for a loaded application; only the branch for item id 0 below shows it.
    handBack_->setHidden(true);
    handBack_->addTarget([this] { onSureAddBudgetTapClicked(); });

    // Built after the page so that it lies on top, and before the lists are filled so that its
    // fields exist when a row is tapped.
    buildOverlay();
    // Id 0 means there is no application to load, so the lists come from the column keys at once.
    // Otherwise the rows appear when the loaded record reaches updateDataViews.
    if (itemId() == 0) {
        handBack_->setHidden(false);
        showNewBudgetList();
    } else {
        reloadData(true);
    }
}

void VMKCompanyProjectBudgetDetail::buildOverlay() {
    double w = vmViewWidth();
    double h = vmViewHeight();
    overlay_ = View::create(Rect{0, topY(), w, h});
    overlay_->setHidden(true);
    // A tap on the overlay only puts the keyboard away and moves the overlay back down; the item
    // stays open.
    overlay_->addTapGesture([this] { onDismissKeyBordTapClicked(); });
    auto shade = ImageView::create(Rect{0, 0, w, h - kPanelHeight});
    shade->setImage(VMPlugin::pluginImage("alpha.png"));
    overlay_->addSubview(shade);

    auto panel = View::create(Rect{0, h - kPanelHeight, w, kPanelHeight});
    panel->setBackgroundColor(colors::white());
    struct Field {
        const char* caption;
        TextFieldPtr* field;
        int keyboard;
    } fields[] = {{"预算类别：", &name_, 0}, {"预算金额：", &amount_, 1}, {"类别说明：", &description_, 0}};
    double y = 10;
    for (auto& f : fields) {
        addLabel(*panel, Rect{10, y, 90, 40}, f.caption);
        auto field = TextField::create(Rect{100, y + 5, w - 110, 30});
        field->setFont(systemFontOfSize(15));
        field->setBorder(0.5, colorWithHexString("DDDDDD"));
        field->setKeyboardType(f.keyboard);
        // The lift is counted from topY() and not from the current place, so going from one field
        // to the next doesn't raise the overlay twice.
        field->didBeginEditing = [this] {
            Rect r = overlay_->frame();
            overlay_->setFrame(Rect{r.x, topY() - kKeyboardLift, r.width, r.height});
        };
        panel->addSubview(field);
        *f.field = field;
        // Three fields from 10 in steps of 45 end at 145. The buttons then take 155 to 195 of the
        // panel's 210.
        y += 45;
    }
    // Two equal buttons with gaps of 10: at a width of 320 each is 145 wide, the left one at 10
    // and the right one at 165.
    double bw = (w - 30) / 2;
    Rect left{10, y + 10, bw, 40}, right{20 + bw, y + 10, bw, 40};
    Color blue = colorWithHexString("45BDE4");
    Color grey = colorWithHexString("B5B5B5");
    // Two pairs of buttons share the same two places, and openOverlay shows one pair at a time.
    confirm_ = addButton(*panel, left, "确定", blue, [this] { onSaveBudgetTapClicked(); });
    dismiss_ = addButton(*panel, right, "取消", grey, [this] { onDismissAddBudgetTapClicked(); });
    save_ = addButton(*panel, left, "保存", blue, [this] { onEditBudgetTapClicked(); });
    delete_ = addButton(*panel, right, "删除", colors::red(), [this] { onDeleteBudgetTapClicked(); });
    overlay_->addSubview(panel);
    view()->addSubview(overlay_);
}

// ---- the lists

void VMKCompanyProjectBudgetDetail::showNewBudgetList() {
    // Reading the keys replaces the lists as a whole, so nothing has to be cleared first.
    nameList = projectapply::readBudgetList(budgetName_);
    valueList = projectapply::readBudgetList(budgetPrice_);
    eventList = projectapply::readBudgetList(budgetEvent_);
    rebuildBudgetListView();
}

void VMKCompanyProjectBudgetDetail::updateDataViews() {
    // showPjtBudgetListView appends to the lists, so without clearing them a second load would
    // show the items twice.
    nameList.clear();
    valueList.clear();
    eventList.clear();
    showPjtBudgetListView();
}

void VMKCompanyProjectBudgetDetail::showPjtBudgetListView() {
    const vm::Json& record = getItemDetailData();
    vm::Json items = objectForKey(record, "budgetlist");
    if (items.is_array()) {
        for (auto& item : items) {
            // An entry that isn't an object is skipped in all three lists, which keeps their
            // positions in step.
            if (!item.is_object()) continue;
            nameList.push_back(stringForKey(item, "budgetName"));
            valueList.push_back(stringForKey(item, "budgetprice"));
            eventList.push_back(stringForKey(item, "budgetExplains"));
        }
    }
    std::string status = stringForKey(record, "eventStatus");
    // With one of these three statuses no item can be added. The hidden row still serves
    // rebuildBudgetListView as the mark for where item rows go.
    addRow_->setHidden(status == "1" || status == "2" || status == "3");
    rebuildBudgetListView();
}

void VMKCompanyProjectBudgetDetail::rebuildBudgetListView() {
    // The items are the positions of the names list; an amount or a description the other
    // lists lack is empty, and entries past the last name belong to no item.
    valueList.resize(nameList.size());
    eventList.resize(nameList.size());
    // The old rows have to leave the page before the list lets go of them, or they would stay on
    // screen under the new ones.
    for (auto& row : itemRows_) row->removeFromParent();
    itemRows_.clear();
    double w = vmViewWidth();
    double total = 0;
    for (std::size_t i = 0; i < nameList.size(); ++i) {
        // Positions count from 1 because 0 stands for no open item. The tap handler keeps its own
        // copy of the number, which holds until the next rebuild replaces the rows.
        int at = static_cast<int>(i) + 1;
        // The third item has i = 2 and so lies at 60 + 45 * 2 = 150.
        auto row = View::create(Rect{0, kItemsTop + kItemHeight * static_cast<double>(i), w, kItemHeight});
        row->setBackgroundColor(colors::white());
        row->setBorder(0.5, colorWithHexString("DDDDDD"));
        addLabel(*row, Rect{10, 0, 140, kItemHeight}, nameList[i] + "：");
        auto amount = addLabel(*row, Rect{150, 0, w - 180, kItemHeight}, "￥ " + entry(valueList, i));
        amount->setTextAlignment(TextAlignment::Right);
        amount->addTapGesture([this, at] { onLookBudgetTapClicked(at); });
        auto chevron = ImageView::create(Rect{w - 20, (kItemHeight - 14) / 2, 8, 14});
        chevron->setImage(VMPlugin::pluginImage("rightImg.png"));
        row->addSubview(chevron);
        // Each row goes in just before the add row, so the rows keep the order of the lists.
        page_->insertChild(addRow_->indexInParent(), row);
        itemRows_.push_back(row);
        double amountValue = doubleValue(vm::Json(entry(valueList, i)));
        // An infinite or not-a-number amount is left out, since it would spoil the whole sum; its
        // row still shows the text.
        if (std::isfinite(amountValue)) total += amountValue;
    }
    total_->setText("￥ " + projectapply::totalText(total));
    // With two items the rows end at 60 + 90 = 150, the add row lies at 160 to 205, and the
    // content height of 215 leaves 10 free below it.
    double below = kItemsTop + kItemHeight * static_cast<double>(nameList.size());
    Rect r = addRow_->frame();
    addRow_->setFrame(Rect{r.x, below + 10, r.width, r.height});
    page_->setContentSize(Size{w, below + kItemHeight + 20});
}

// ---- the overlay

void VMKCompanyProjectBudgetDetail::openOverlay(bool editMode) {
    // In edit mode "保存" and "删除" show, otherwise "确定" and "取消". The caller sets position and the
    // field texts beforehand.
    confirm_->setHidden(editMode);
    dismiss_->setHidden(editMode);
    save_->setHidden(!editMode);
    delete_->setHidden(!editMode);
    overlay_->setHidden(false);
}

void VMKCompanyProjectBudgetDetail::closeOverlay() {
    onDismissKeyBordTapClicked();
    overlay_->setHidden(true);
    // Closing forgets the open item, so a caller that still needs position must use or copy it
    // first. The field texts stay.
    position = 0;
}

void VMKCompanyProjectBudgetDetail::onDismissKeyBordTapClicked() {
    // It isn't known here which field has the keyboard, so all three give it up before the overlay
    // returns to its normal place.
    for (auto* f : {name_.get(), amount_.get(), description_.get()}) f->resignFirstResponder();
    Rect r = overlay_->frame();
    overlay_->setFrame(Rect{r.x, topY(), r.width, r.height});
}

// On a refusal the callers return at once, so the overlay stays open and the typed texts can be
// corrected.
bool VMKCompanyProjectBudgetDetail::overlayTextsTravel() {
    if (projectapply::holdsBudgetSeparator(name_->text()) || projectapply::holdsBudgetSeparator(description_->text())) {
        showAlert_alertText(common::kNoticeTitle, kSeparatorRefused);
        return false;
    }
    return true;
}

void VMKCompanyProjectBudgetDetail::onNewAddBudgetTapClicked() {
    position = 0;
    // The fields are shared with editing and would otherwise still show the item opened last.
    for (auto* f : {name_.get(), amount_.get(), description_.get()}) f->setText("");
    openOverlay(false);
}

void VMKCompanyProjectBudgetDetail::onSaveBudgetTapClicked() {
    if (!overlayTextsTravel()) return;
    // One entry goes onto each list, even when a text is empty, so that the same index keeps
    // meaning the same item.
    nameList.push_back(name_->text());
    valueList.push_back(amount_->text());
    eventList.push_back(description_->text());
    closeOverlay();
    rebuildBudgetListView();
}

void VMKCompanyProjectBudgetDetail::onDismissAddBudgetTapClicked() { closeOverlay(); }

void VMKCompanyProjectBudgetDetail::onLookBudgetTapClicked(int at) {
    // The position is turned into an index below; 0 or a number past the end would read outside
    // the lists.
    if (at < 1 || at > static_cast<int>(nameList.size())) return;
    position = at;
    std::size_t i = static_cast<std::size_t>(at - 1);
    name_->setText(nameList[i]);
    amount_->setText(entry(valueList, i));
    description_->setText(entry(eventList, i));
    openOverlay(true);
}

void VMKCompanyProjectBudgetDetail::onEditBudgetTapClicked() {
    // With no item open, position is 0 and nothing is saved.
    if (position < 1 || position > static_cast<int>(nameList.size())) return;
    if (!overlayTextsTravel()) return;
    std::size_t i = static_cast<std::size_t>(position - 1);
    // The lists are written before closeOverlay, and the index was taken from position before
    // closing sets it to 0. All three lists have this index because the last rebuild gave them the
    // length of the names list.
    nameList[i] = name_->text();
    valueList[i] = amount_->text();
    eventList[i] = description_->text();
    closeOverlay();
    rebuildBudgetListView();
}

void VMKCompanyProjectBudgetDetail::onDeleteBudgetTapClicked() {
    // Nothing is deleted yet. The overlay stays open and position keeps the item until the alert
    // calls deleteBudgetDetailData; the alert finds this controller through setViewController.
    auto alert = std::make_shared<VMDeleteBudgetDatailAlertView>();
    alert->setViewController(this);
    alert->show();
}

void VMKCompanyProjectBudgetDetail::deleteBudgetDetailData() {
    // Copied first because closeOverlay sets position to 0, and the check below would then drop
    // the delete.
    int at = position;
    closeOverlay();
    if (at < 1 || at > static_cast<int>(nameList.size())) return;
    auto i = static_cast<std::ptrdiff_t>(at - 1);
    // The same index leaves all three lists; otherwise the later items would get the amounts and
    // descriptions of their neighbours.
    nameList.erase(nameList.begin() + i);
    valueList.erase(valueList.begin() + i);
    eventList.erase(eventList.begin() + i);
    rebuildBudgetListView();
}

// ---- handing back

vm::Json VMKCompanyProjectBudgetDetail::handedBack() const {
    // Hands over three arrays of texts in which equal positions belong to one item. The total
    // isn't included.
    return vm::Json{{"nameList", nameList}, {"valueList", valueList}, {"eventList", eventList}};
}

void VMKCompanyProjectBudgetDetail::onSureAddBudgetTapClicked() {
    // The lists are handed over before this screen is taken off the navigation stack.
    finishController(handedBack());
    CompanyModel::getVelmorApp().navPopViewController();
}

}  // namespace plugin_10045
