/*
 * Builds a detail screen whose buttons each start one service of the Android host: requests,
 * dialogs, the member picker, uploads and a location fix. Dialogs answer through their callbacks,
 * while requests, uploads, the picker and the fix report back as commands to the filter set at the
 * end. Both write their results into the same text fields, where they can be read off the screen.
 * The handlers capture this object and a plain pointer to the view, so both must outlive any
 * answer still on its way.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "host/android/Commands.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace frame_detail {

namespace {
ButtonPtr button(const LinearLayoutPtr& into, const std::string& text, std::function<void()> onClick) {
    auto b = VMPlugin::createButton();
    b->setText(text);
    b->setOnClickListener(delegateUtil::createOnClick({std::move(onClick)}));
    into->addView(b);
    return b;
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName("framelist");
    view->getTitleBar()->title()->setText("框架详情");
    auto content = view->getContentView();
    // Goes over the addresses of the fields, so each new view is stored in its member as well as
    // added to the content. The order of this list is the order on the screen.
    for (auto* t : {&title_, &level_, &when_, &members_, &address_, &outcome_}) {
        *t = VMPlugin::createTextView();
        content->addView(*t);
    }
    images_ = act->createImageTable();
    images_->setAddButton(true);
    images_->initAddImage();
    images_->setCanDelete();
    images_->setColumnCount(6);
    content->addView(images_);
    // Created with the screen and not on the tap, because the date button uses the dialog without
    // checking for null.
    dateTime_ = std::make_unique<common::DateTimeDialog>(common::DateTimeDialog::Seeding::Field, common::now());
    // Handlers take this plain pointer instead of the owning one, so the view is not kept alive by
    // its own buttons. It is valid only as long as the view exists.
    FunctionEmptyView* raw = view.get();
    button(content, "保存", [this, raw] {
        auto task = VMPlugin::createAPITask();
        auto db = VMPlugin::createDBUtil();
        task->setAction("item_edit");
        task->addPostParam("func", "framelist");
        task->addPostParam("ticket", db->checkTicket());
        task->setCompanyId(db->getCompanyId());
        task->addPostParam("title", title_->getText());
        // The completion comes back to the filter below as this command, and the filter then
        // finishes the screen. The screen therefore stays until the request has ended.
        task->setCommand(command::kMessageDone, 1, 1);
        task->setColumnView(raw);
        task->showProgress("", "提交中");
        task->executeTask();
    });
    // Sends and finishes its screen at once: the completion command finds no screen.
    button(content, "快存", [this, raw] {
        auto task = VMPlugin::createAPITask();
        task->setAction("item_add");
        task->addPostParam("func", "framelist");
        task->addPostParam("title", title_->getText());
        task->setCommand(command::kPublishDone, 1, 1);
        task->setColumnView(raw);
        task->executeTask();
        raw->getContext()->finish();
    });
    // Stays open and shows how the request ended.
    button(content, "发布", [raw] {
        auto task = VMPlugin::createAPITask();
        task->setAction("item_add");
        task->addPostParam("func", "framelist");
        task->setCommand(command::kPublishDone, 1, 1);
        task->setColumnView(raw);
        task->executeTask();
    });
    button(content, "级别", [this] {
        // The chosen index is kept in level_code_ and handed in again at the next opening.
        // Choosing 中 gives 1, which picks the second text below; both lists must keep the same
        // order.
        common::showItemDialog("请选择级别", {"低", "中", "高"}, level_code_, true, [this](int i) {
            level_code_ = i;
            level_->setText(std::vector<std::string>{"低", "中", "高"}[static_cast<std::size_t>(i)]);
        });
    });
    button(content, "输入", [this] {
        common::showInputDialog("请输入标题", title_->getText(), true, [this](const std::string& t) { title_->setText(t); });
    });
    button(content, "日期", [this] { dateTime_->open(when_); });
    button(content, "删除", [] { common::showConfirmDialog("确定删除吗？", [] { common::toast("deleted"); }); });
    // The ids of the last confirmed choice go in with each opening. The new choice arrives later
    // as kMemberPickerResult.
    button(content, "成员", [this, act] { pick_.open(act, true, memberIds_); });
    button(content, "尺寸", [act] { common::toast("10dp " + std::to_string(common::getDpValue(act, 10))); });
    button(content, "定位", [raw] {
        auto task = VMPlugin::createLocationTask();
        task->setColumnView(raw);
        task->executeTask();
    });
    struct Upload {
        const char* button;
        long long boardId;
        bool draft;
    };
    // Three variants of one upload: a new entry, a new entry saved as a draft, and one that
    // carries the existing board id 7. Only the draft posts a "status" of 0.
    for (Upload u : {Upload{"上传", 0, false}, Upload{"存稿", 0, true}, Upload{"重交", 7, false}}) {
        // The variant is captured by value, since the loop variable is gone by the time the button
        // is tapped. Title and images are read only at the tap and so include later changes.
        button(content, u.button, [this, act, u] {
            auto uploader = act->createDataUploader();
            uploader->getItemData().setBoardId(u.boardId);
            uploader->getItemData().setText(title_->getText());
            auto images = images_->getImageArray();
            for (int i = 0; i < images.size(); ++i) uploader->getItemData().addImage(images.get(i).getString("image"));
            uploader->setServerName("http://10.0.0.2/companyservicetracker.do?cid=");
            uploader->useFunctionName("servicetracker");
            if (u.draft) uploader->setPostValue("status", "0");
            uploader->startUpload();
            // Stays up until the filter receives one of the three commands that end an upload.
            act->showProgress("提示", "提交申请");
        });
    }
    // Runs with the loaded record and fills two fields from it; the other text fields change only
    // through the buttons and commands.
    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) {
        title_->setText(r.getString("title"));
        members_->setText(r.getString("pcatid"));
    }}));
    view->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this, raw](int cmd, const CommandParam& p1, const Intent* p2) {
            if (cmd == command::kMessageDone) raw->getContext()->finish();
            if (cmd == command::kImageRequest) raw->getContext()->doSelectImage();
            if (cmd == command::kImageChosen) images_->addImageFile(p1.text());
            // All three endings must hide the progress display, or it would stay over the screen.
            // The command number goes into the text so that the endings can be told apart.
            if (cmd == command::kUploadDone || cmd == command::kDraftDone || cmd == command::kCloseRequest) {
                raw->getContext()->hideProgress();
                address_->setText("upload ended " + std::to_string(cmd) + " " + p1.text());
            }
            if (cmd == command::kMemberPickerResult) {
                auto r = pick_.take(p1, p2);
                // A cancelled picker leaves both the stored ids and the shown names as they were.
                if (r.confirmed) {
                    memberIds_ = r.ids;
                    members_->setText(r.ids + "|" + r.names);
                }
            }
            if (cmd == command::kPublishDone) {
                // The intent may be null, and then "nil" stands in for the record and its message.
                std::string record = p2 ? p2->getRecord().toString() + " message=" + p2->getStringExtra("message") : "nil";
                outcome_->setText("outcome " + p1.text() + " " + record);
            }
            if (cmd == command::kLocationResult) {
                auto* app = &raw->getContext()->getApplication();
                // A nil parameter means that the fix came without an address. The latitude is not
                // part of the command and is read from the application.
                address_->setText((p1.isNil() ? std::string("no address") : p1.text()) + " " +
                                  std::to_string(app->getLatitude()));
            }
            return 0;
        },
        nullptr,
    }));
    return view;
}

}  // namespace frame_detail
