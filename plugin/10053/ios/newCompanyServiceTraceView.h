#pragma once

#include <memory>
#include <string>

#include "common/servicetrace/IosPictureStrips.h"
#include "common/servicetrace/IosTraceForm.h"
#include "common/servicetrace/IosTracePeople.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/VMActionSheet.h"
#include "host/ios/VMChatInputUploader.h"

namespace plugin_10053 {

// The new service trace form: the name, the description, the deadline, one person in charge,
// the co-handlers and up to five pictures, then "发起服务" or "保存草稿", each a trace upload.
class newCompanyServiceTraceView : public vm::ios::FunctionDetailEmptyController,
                                   public vm::ios::SelectCompanyMemberDelegate,
                                   public vm::ios::VMChatInputUploaderDelegate {
public:
    void init() override;
    void viewDidLoad() override;
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void memberCheckedSelectedEx(const vm::Json& records) override;
    void uploadFinished_boardId_pid_finished(vm::ios::VMChatInputUploader& uploader, long long boardId, long long pid,
                                             bool finished) override;
    void imageSelected(const std::string& filePath) override;

    // The refreshes: the name and the co-handlers, the deadline, the description.
    void applyData();
    void applyData2();
    void applyData3();

    void onServiceNameTapClicked();
    void dismissKeyBoard();
    void onServiceDescriptionTapClicked();
    void onSelectOverDateTapClickedIOS8();
    void onSelectOverTimeTapClickedIOS8();
    void didOverDateSelected(long long seconds);
    void onSelectOverDateTapClicked();
    void onSelectOverTimeTapClicked();
    void onAddNewManagerTappClicked();
    void rebuildApproverListView();
    void onDeleteApproverTapClicked();
    void onAddAssistManTapClicked();
    void onSendApproveClick();
    void onDoConfirmSendClick();
    void onSaveDraftsClick();
    void onDoConfirmSaveDraftsClick();
    void onAddPhotoClicked(const vm::ios::View* sender);
    void onDeleteImgClicked(int position);
    void onDoConfirmDelImgClick();

    // The form record: "endTime", "mainUser", "CC" and "explain" of the trace being written.
    vm::Json detailData = vm::Json::object();
    // The person in charge (managerIdTab, managerNameTab, cc, checkedId) and the co-handlers
    // (ccidArr), and the pictures (imageArray).
    vm::common::servicetrace::IosTracePeople people{
        {"不可向自己发送！", "已经是协办人请更改！", "不可发送给自己", "已经是负责人请更改"}};
    vm::common::servicetrace::IosPictureStrips pictures;

private:
    void openDeadlineChooser(int mode);
    void upload(bool draft);
    void layoutForm();

    bool hostSheet_ = true;
    int pendingPicture_ = 0;
    vm::ios::ScrollViewPtr scroll_;
    vm::common::servicetrace::IosTraceForm form_;
    vm::ios::VMActionSheetPtr sheet_;
    std::shared_ptr<vm::ios::VMChatInputUploader> uploader_;
};

}  // namespace plugin_10053
