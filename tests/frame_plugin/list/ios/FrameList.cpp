/*
 * Runs the iOS list: it fills reusable rows, shows two header labels and opens screen 10010 for a
 * new or a tapped record. Counters record how often the host appears, builds a row or asks for
 * parameters, and the first two are shown in the header. setTransmitId has to come before
 * viewDidLoad, which turns the id into the list's category.
 */
#include "ios/FrameList.h"

#include "host/ios/CompanyModel.h"
#include "host/ios/ImageView.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;

namespace frame_list {

void FrameList::init() {
    FunctionListController::init();
    setFunctionName("framelist");
    setFilterStyle(-1);
    setListMode(0);
}

void FrameList::viewDidAppear() {
    ++appearances;
    showCounters();
}

void FrameList::showCounters() {
    // The header may not exist yet when a counter changes. Nothing is lost, as viewDidLoad calls
    // this again once the label is there.
    if (counters_) counters_->setText("appeared " + std::to_string(appearances) + " built " + std::to_string(labelsBuilt));
}

void FrameList::setTransmitId(const vm::Json& value) { transmitId = integerValue(value); }

void FrameList::viewDidLoad() {
    FunctionListController::viewDidLoad();
    auto header = View::create(Rect{0, 0, vmViewWidth(), 40});
    counts_ = Label::create(Rect{10, 5, 300, 30});
    counts_->setText("no counts");
    header->addSubview(counts_);
    counters_ = Label::create(Rect{10, 20, 300, 20});
    header->addSubview(counters_);
    showCounters();
    getTableView()->setTableHeaderView(header);
    auto add = addRightBarButton(0);
    add->addTarget([this] {
        doVelmorController_columnJSON_titleText(0, vm::Json{{"functionExt", 10010}, {"function", 0}, {"contentId", 0}},
                                                "新建");
    });
    // FrameDetail notifies under this name after an edit or a delete, which brings the list up to
    // date.
    observeNotification("framelist", [this] { reloadData(true); });
    if (transmitId != 0) {
        // The category set right after asking for the reload applies to that load.
        reloadData(true);
        setCategoryId(transmitId);
    }
    // Comes after the category is set, because the counts are looked up for the current
    // categoryId().
    doCategoryData();
}

std::string FrameList::functionItemListMoreParams() {
    // Gives a different text on every call, "&ask=1" and then "&ask=2", so a request shows which
    // call it came from.
    ++moreParamsAsked;
    return "&ask=" + std::to_string(moreParamsAsked);
}

void FrameList::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    // Tag 101 marks the title label. A reused row already has it, so label and icon are added once
    // and labelsBuilt counts rows built, not rows shown.
    auto* title = rowView->viewWithTagAs<Label>(101);
    if (!title) {
        auto label = Label::create(Rect{10, 0, 300, 50});
        label->setTag(101);
        rowView->addSubview(label);
        auto icon = ImageView::create(Rect{280, 15, 20, 20});
        icon->setImage(VMPlugin::pluginImage("row.png"));
        rowView->addSubview(icon);
        title = label.get();
        ++labelsBuilt;
        showCounters();
    }
    vm::Json row = getDataAtIndex(rowIndex);
    title->setText(stringForKey(row, "title"));
    // Set on every fill, since a reused row still carries the id of the record it showed before.
    rowView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void FrameList::commonListItemSelected(long long itemId) {
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", 10010}, {"function", 0}, {"contentId", itemId}, {"pcatid", categoryId()}}, "详情");
}

void FrameList::doCategoryData() {
    FunctionListController::doCategoryData();
    vm::Json counts = CompanyModel::sharedModel().getFunctionCategory_parentId(functionName(), categoryId());
    // Without counts the label keeps its earlier text, which is "no counts" until a first result
    // arrives.
    if (isObjectNull(counts)) return;
    counts_->setText("counts " + stringForKey(counts, "setTotal") + "/" + stringForKey(counts, "getTotal") + "/" +
                     stringForKey(counts, "endTotal"));
}

}  // namespace frame_list
