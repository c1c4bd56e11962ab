/*
 * Builds a read-only screen of nine caption and value rows and fills it each time a project record
 * arrives. doColumnView creates the rows once and installs the handlers; the detail delegate then
 * passes each loaded record to showResult, which sets the texts and decides whether "编辑" shows. A
 * refresh command reloads the view, which leads back to showResult. The handlers capture this
 * object, so it has to outlive the view they are installed on.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10040 {

namespace {
std::string moment(const JSONObject& r, const char* key) { return common::formatTime(r.getLong(key), "yyyy-MM-dd HH:mm"); }
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    // A plain pointer that does not own the view; the caller gets the owning one as the return
    // value.
    view_ = view.get();
    view->setFunctionName(common::server::kProject);

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto rows = common::linearLayout(LinearLayout::VERTICAL);
    scroll->addView(rows, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto chevron = VMPlugin::pluginImage("arrows.png");
    // Each entry points at the member that will hold the row's value view, so the loop below both
    // builds the row and fills that member. A new row needs its own member here and a line in
    // showResult.
    struct Row {
        const char* caption;
        TextViewPtr* value;
        bool chevron;
    } table[] = {
        {"项目名称：  ", &name_, false},      {"开始时间      ", &start_, true},    {"结束时间      ", &end_, true},
        {"项目地址：  ", &address_, true},    {"项目预算：  ￥", &budget_, false},  {"负责人          ", &mainUser_, true},
        {"项目描述：\t  ", &remarks_, false}, {"创建人：\t     ", &proposer_, false}, {"创建时间：\t  ", &submitTime_, false},
    };
    int pad = common::getDpValue(act, 10);
    for (auto& r : table) {
        auto row = common::linearLayout(LinearLayout::HORIZONTAL);
        row->setPadding(pad, pad, pad, pad);
        row->setBackgroundColor(0xFFFFFFFFu);
        auto caption = common::sizedText(16);
        caption->setText(r.caption);
        caption->setTextColor(0xFF888888u);
        row->addView(caption, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
        *r.value = common::sizedText(16);
        if (r.chevron) (*r.value)->setCompoundDrawables(nullptr, nullptr, chevron, nullptr);
        row->addView(*r.value, common::weighted());
        // The name row is recognised by the address of its member, not by its caption or position,
        // so reordering the table keeps the icon with the name.
        if (r.value == &name_) {
            auto host = VMPlugin::createImageView();
            host->setImageDrawable(VMPlugin::pluginImage("addHost.png"));
            int side = common::getDpValue(act, 20);
            row->addView(host, VMPlugin::createLinearLP(side, side));
        }
        rows->addView(row, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
        auto line = common::linearLayout(LinearLayout::HORIZONTAL);
        line->setBackgroundColor(0xFFDDDDDDu);
        rows->addView(line, VMPlugin::createLinearLP(MATCH_PARENT, 1));
    }

    auto bar = view->getTitleBar();
    bar->title()->setText("项目基本信息");
    bar->right()->setText("编辑");
    // Hidden until a record has arrived: before that itemId_ is still 0 and an edit would open no
    // project.
    bar->right()->setVisibility(GONE);
    bar->right()->setOnClickListener(delegateUtil::createOnClick({[this] { onEditClick(); }}));

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(*view);
    return view;
}

void InitPlugin::showResult(JSONObject& r) {
    // Kept for onEditClick, which runs later and has no record at hand.
    itemId_ = r.getLong("itemid");
    name_->setText(r.getString("eventName"));
    start_->setText(moment(r, "eventStart"));
    end_->setText(moment(r, "eventEnd"));
    address_->setText(r.getString("address"));
    budget_->setText(r.getString("budget"));
    std::string person = r.getString("mainUserName");
    // A missing person can arrive as the text "null", which is shown as blank.
    mainUser_->setText(person == "null" ? std::string() : person);
    remarks_->setText(r.getString("remarks"));
    proposer_->setText(r.getString("proposerName"));
    submitTime_->setText(moment(r, "submitTime"));
    // Each load decides "编辑" afresh: a viewer who may no longer change the project (handed
    // over, archived) loses the "编辑" of an earlier load.
    bool mayEdit = r.getInt("isEnd") == 0 && (r.getInt("isMain") == 1 || r.getInt("isproposer") == 1);
    // With isEnd 0, isMain 0 and isproposer 1 the button shows; with isEnd 1 it is gone whatever
    // the other two say.
    view_->getTitleBar()->right()->setVisibility(mayEdit ? VISIBLE : GONE);
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    view.setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam&, const Intent*) {
            // Other commands pass through without effect; the result is 0 in either case.
            if (cmdId == common::cmd::kRefresh && view_) view_->reloadData(true);
            return 0;
        },
        nullptr,
    }));
}

void InitPlugin::onEditClick() {
    // The stored detail is dropped before the editor opens, so that the editor does not start from
    // the copy kept for this screen.
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kProject, itemId_);
    act_->startFunctionActivity(0, common::fn::kBasicInformationEditor, 0, itemId_);
}

}  // namespace plugin_10040
