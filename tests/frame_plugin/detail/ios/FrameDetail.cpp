/*
 * Shows one record as a column of labels beside a column of buttons and edits it in memory.
 * detailData is the state they share: the pickers, the title editor and the member callbacks write
 * their keys there and then call applyData, which redraws the labels from it. A load goes through
 * updateDataViews, which replaces the whole object. Saving and deleting send a request whose end
 * arrives in confirmRequestFinished_request.
 */
#include "ios/FrameDetail.h"

#include "common/ChoiceCode.h"
#include "common/DateFormat.h"
#include "common/ItemRequests.h"
#include "common/ios/ConfirmAlertView.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/ModalTextEditor.h"
#include "common/ios/PickerSheets.h"
#include "common/ios/RequestCompletion.h"
#include "common/ios/Sheets.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;

namespace frame_detail {

namespace {
// The level is stored as a number, not as its text. Both kinds of level picker and the label's
// choiceText call use this one list, so they stay in step.
const std::vector<std::string> kLevels = {"低", "中", "高"};

class LevelPicker : public common::ListPickerSheet {
public:
    LevelPicker() : ListPickerSheet(kLevels) {}
    void store(int code) override {
        // The owner may be null or of another type. The choice is then dropped, because there is
        // no record to write it to.
        auto* owner = viewControllerAs<FrameDetail>();
        if (!owner) return;
        owner->detailData["level"] = code;
        owner->applyData();
    }
};

class WhenPicker : public common::DatePickerSheet {
public:
    void store(long long seconds) override {
        auto* owner = viewControllerAs<FrameDetail>();
        if (!owner) return;
        // Date and time share this one value in seconds, so whichever of the two pickers was
        // opened, the same key is overwritten.
        owner->detailData["when"] = seconds;
        owner->applyData();
    }
};

class TitleEdit : public common::ModalTextEditor {
public:
    TitleEdit() : ModalTextEditor(Layout::DoneBar, "标题", VMPlugin::pluginImage("back.png")) {}
    void init() override {
        ModalTextEditor::init();
        auto label = Label::create(Rect{10, 300, 200, 30});
        // Counts the runs of init on this object: the first adds a label reading "init 1", and a
        // second run would add another reading "init 2".
        label->setText("init " + std::to_string(++inits));
        view()->addSubview(label);
    }
    void store(const std::string& text) override {
        auto* owner = viewControllerAs<FrameDetail>();
        if (!owner) return;
        owner->detailData["title"] = text;
        owner->applyData();
    }
    int inits = 0;
};

class DeleteAlert : public common::ConfirmAlertView {
public:
    DeleteAlert() : ConfirmAlertView("你确定删除吗？") {}
    void confirm() override {
        // The alert sends nothing itself; the request has to come from the owner, which also
        // receives its end.
        if (auto* owner = viewControllerAs<FrameDetail>()) owner->confirmDelete();
    }
};
}  // namespace

void FrameDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName("framelist");
}

void FrameDetail::addButton(const std::string& title, double y, std::function<void()> action) {
    auto b = Button::create(Rect{10, y, 140, 30});
    b->setTitle(title);
    b->addTarget(std::move(action));
    view()->addSubview(b);
}

void FrameDetail::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    double y = topY();
    // Labels and buttons both step by 35 from topY() but are separate columns. The first three
    // rows match; after that they drift apart, as members_ sits at +105 beside the time button
    // while the members button is at +140.
    for (auto* label : {&title_, &level_, &when_, &members_, &approver_, &updates_, &picture_}) {
        *label = Label::create(Rect{160, y, 150, 30});
        view()->addSubview(*label);
        y += 35;
    }
    y = topY();
    bool hostSheet = common::usesHostSheet();
    addButton("编辑", y, [this] {
        auto editor = std::make_shared<TitleEdit>();
        editor->init();
        editor->contentText = stringForKey(detailData, "title");
        editor->setViewController(this);
        presentModalViewController_animated(editor, true);
    });
    addButton("级别", y + 35, [this, hostSheet] {
        if (hostSheet) {
            // The sheet is kept in a member so that a reference to it outlives this handler.
            // Opening another sheet replaces it.
            sheet_ = common::presentChoiceSheet(this, kLevels, objectForKey(detailData, "level"), [this](long long row) {
                detailData["level"] = row;
                applyData();
            });
        } else {
            common::ListPickerSheet::present(std::make_shared<LevelPicker>(), this, "选择级别",
                                             objectForKey(detailData, "level"));
        }
    });
    addButton("日期", y + 70, [this, hostSheet] {
        long long when = integerForKey(detailData, "when");
        if (hostSheet) {
            // The 1 here and the 0 under the time button are what tells the two handlers apart.
            // Both start from the same "when" and write it back.
            sheet_ = common::presentDateSheet(this, 1, when, [this](long long s) {
                detailData["when"] = s;
                applyData();
            });
        } else {
            common::DatePickerSheet::present(std::make_shared<WhenPicker>(), this, 1, when);
        }
    });
    addButton("时间", y + 105, [this, hostSheet] {
        long long when = integerForKey(detailData, "when");
        if (hostSheet) {
            sheet_ = common::presentDateSheet(this, 0, when, [this](long long s) {
                detailData["when"] = s;
                applyData();
            });
        } else {
            common::DatePickerSheet::present(std::make_shared<WhenPicker>(), this, 0, when);
        }
    });
    // Passes true and the ids held so far, while the approver button passes false and no starting
    // value. The results come back through the two member callbacks below, which write different
    // keys.
    addButton("成员", y + 140, [this] { common::openMemberPicker(*this, *this, true, objectForKey(detailData, "members")); });
    addButton("审批人", y + 175, [this] { common::openMemberPicker(*this, *this, false); });
    addButton("保存", y + 210, [this] {
        // Sends the id, the title and the member ids. Changes to level, time and approver stay in
        // detailData and are not part of this request.
        common::sendItemRequest(*this, common::action::kEdit, common::functionQuery("framelist"),
                                {{"itemid", std::to_string(itemId())},
                                 {"title", stringForKey(detailData, "title")},
                                 {"members", stringForKey(detailData, "members")}});
    });
    addButton("删除", y + 245, [this] {
        auto alert = std::make_shared<DeleteAlert>();
        alert->setViewController(this);
        alert->show();
    });
    addButton("图片", y + 280, [this] { addImageButtonPressed(); });
    // An id of 0 means a new record: nothing is loaded, and a starting title and time are drawn at
    // once. This stays at the end because applyData uses the labels created above.
    if (itemId() != 0) {
        reloadData(true);
    } else {
        detailData = vm::Json{{"title", "新的"}, {"when", 0}};
        applyData();
    }
}

void FrameDetail::updateDataViews() {
    // Raised before the redraw, so the first load already shows "updates 1".
    ++updates;
    detailData = getItemDetailData();
    // Anything but an object, such as null when there is no record, becomes an empty object, so
    // later writes by key have something to write into.
    if (!detailData.is_object()) detailData = vm::Json::object();
    applyData();
}

// Redraws the labels from detailData, except picture_, which imageSelected sets directly. The
// label pointers are used unchecked, so viewDidLoad must have created them first.
void FrameDetail::applyData() {
    title_->setText(stringForKey(detailData, "title"));
    level_->setText("level " + common::choiceText(objectForKey(detailData, "level"), kLevels));
    when_->setText(common::formatTime(integerForKey(detailData, "when"), "%Y-%m-%d %H:%M"));
    members_->setText("members " + stringForKey(detailData, "members") + " " + stringForKey(detailData, "memberNames"));
    approver_->setText("approver " + stringForKey(detailData, "approver") + " " + stringForKey(detailData, "approverName"));
    updates_->setText("updates " + std::to_string(updates));
}

void FrameDetail::confirmDelete() {
    // The item's id travels in the query and the field list is empty, whereas the edit sends its
    // id as a field.
    common::sendItemRequest(*this, common::action::kDelete, common::functionQuery("framelist", itemId()), {});
}

void FrameDetail::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // Edit and delete both end here. The callback closes the screen and notifies under
    // "framelist", the name FrameList observes in order to reload.
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed, [] { common::closeAndNotify("framelist"); });
}

void FrameDetail::memberCheckedSelectedEx(const vm::Json& records) {
    dismissModalViewControllerAnimated(true);
    // Ids and names are kept side by side: the ids are what a save sends, the names are just for
    // the label.
    auto selection = common::memberSelection(records);
    detailData["members"] = selection.ids;
    detailData["memberNames"] = selection.names;
    applyData();
}

// The user name is ignored; the id is stored and the nickname is kept for display.
void FrameDetail::memberSelected_userName_nickName(const std::string& userId, const std::string&,
                                                   const std::string& nickName) {
    dismissModalViewControllerAnimated(true);
    detailData["approver"] = userId;
    detailData["approverName"] = nickName;
    applyData();
}

// The path goes straight to the label and not into detailData, so a save does not send it.
void FrameDetail::imageSelected(const std::string& filePath) { picture_->setText("picture " + filePath); }

}  // namespace frame_detail
