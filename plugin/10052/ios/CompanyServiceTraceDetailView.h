#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ServerFunctions.h"
#include "common/approval/DetailControls.h"
#include "common/approval/IosApprovalPanel.h"
#include "common/approval/IosWorkflowSteps.h"
#include "common/servicetrace/IosPictureStrips.h"
#include "common/servicetrace/IosTraceForm.h"
#include "common/servicetrace/IosTracePeople.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"
#include "host/ios/VMChatInputUploader.h"

namespace plugin_10052 {

// The controls a viewer of the record gets (the table at the top of the .cpp).
enum class DetailControl;

// The iOS service trace detail: the trace read-only, with the steps that the tab it was opened
// from, the viewer's role, the status and the result allow (recall, accept, reject, archive,
// complete, assign, conclude, transfer, the deadline change) and the process list; or, for a
// trace of the sent tab at status 0 or 5, the draft form, submitted again by a trace upload or
// deleted.
class CompanyServiceTraceDetailView : public vm::ios::FunctionDetailEmptyController,
                                      public vm::ios::SelectCompanyMemberDelegate,
                                      public vm::ios::VMChatInputUploaderDelegate {
public:
    void init() override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void memberCheckedSelectedEx(const vm::Json& records) override;
    void uploadFinished_boardId_pid_finished(vm::ios::VMChatInputUploader& uploader, long long boardId, long long pid,
                                             bool finished) override;

    // The detail view.
    void applyData();
    void showDetailViewImages(int position);
    void checkApplystatus(const vm::Json& code);
    void checkApplystatus_pcatid0(const vm::Json& code);
    static std::string formatTime(int weekday);
    static std::vector<std::string> split_strName_strChar(const vm::Json& strName, const std::string& strChar);
    void loadProcessDynamicListView();
    void showProcessDynamicLabel(int idx);

    // The proposer's and the co-handler's steps. The recall, accept and reject questions send
    // their step only while the trace as last loaded still offers it.
    void onRecallServiceClick();
    void doRecallClicked();
    void onAgreeClick();
    void doOnAgreeClick();
    void onDisagreeClick();
    void doOnDisagreeClick();
    void onCcPeopleArchiveClick();

    // The person in charge's and the handler's steps.
    void onCompleteAndFinishClick();
    void onHandleRusltTapClicked();
    void onHandleCancelTapClicked();
    void textViewDidChange();
    void onAssignClick();
    void doAssignTask(const std::string& userId);
    void onNewOverDateTapClickedIOS8();
    void onNewOverTimeTapClickedIOS8();
    void didNewOverDateSelected(long long seconds);
    void onNewOverDateTapClicked();
    void onNewOverTimeTapClicked();
    void applyData5();
    void onDoEditTimeClick();
    void onCancelEditTimeClick();

    // The draft form.
    void applyData2();
    void applyData3();
    void applyData6();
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
    void rebuildDraftImageListView();
    void onDeleteDraftImgClicked(int position);
    void onDoConfirmDelDraftImgClick();
    void onAddPhotoClicked(const vm::ios::View* sender);
    void imageSelected(const std::string& filePath) override;
    void rebuildImageListView();
    void onDeleteImgClicked(int position);
    void onDoConfirmDelImgClick();
    void onSendApproveClick();
    void onDoConfirmSendClick();
    void onSaveDraftsClick();
    void doneDeleteServieDraft();

    // The working copy: the record as last loaded, with the values the steps and the draft
    // form write before they post.
    vm::Json detailData = vm::Json::object();
    // How the next request completion ends: 1 closing the screen, 2 reloading it.
    int checkClick = 1;
    // What the next single-choice pick is for: 1 the draft's person in charge, 2 the handler.
    int checkMan = 1;
    // The decision values of the last load: the tab, the status and the viewer's role; -1
    // where the record names none.
    long long pcatid = -1;
    long long serviceTrackerstatus = -1;
    long long personalType = -1;
    // The running height of the process list.
    double processHeight = 0;
    // The draft form's person in charge and co-handlers, and its pictures.
    vm::common::servicetrace::IosTracePeople people{
        {"不可向自己发送！", "已经是协办人请更改！", "不需要发送给自己。", "已经是负责人请更改"}};
    vm::common::servicetrace::IosPictureStrips pictures;

private:
    void buildDetailView();
    void buildDraftForm();
    void buildActionBar();
    void layoutDetailView();
    // Whether the loaded trace takes a result and a handler from the viewer: the complete and
    // assign or the conclude and transfer pair is offered.
    bool resultAllowed() const;
    void showDeadlineButtons(bool shown);
    void openNewDeadlineChooser(int mode);
    void openDraftDeadlineChooser(int mode);
    void layoutDraftForm();

    vm::common::approval::Controls<DetailControl> controls_;
    vm::common::approval::IosWorkflowSteps steps_{*this, vm::common::server::kServiceTrace};
    bool hostSheet_ = true;
    bool loaded_ = false;
    // The deadline of the last load, which "取消" of a deadline change brings back.
    vm::Json loadedEndTime_;
    int pendingNewPicture_ = 0, pendingStoredPicture_ = 0;
    vm::ios::VMActionSheetPtr sheet_;
    std::shared_ptr<vm::ios::VMChatInputUploader> uploader_;

    // The detail view.
    vm::ios::ScrollViewPtr detailPage_;
    vm::ios::ImageViewPtr portrait_;
    vm::ios::LabelPtr name_, status_, title_, submitDay_, submitTime_;
    vm::ios::ViewPtr explainRow_, deadlineRow_, managerRow_, handlerRow_, coHandlerRow_, resultRow_, finishRow_,
        processPanel_;
    vm::ios::ScrollViewPtr pictureRow_;
    vm::ios::LabelPtr explain_, deadlineDate_, deadlineTime_, deadlineWeek_, manager_, handler_, coHandlers_, result_,
        finishDate_, finishTime_, finishWeek_;
    vm::ios::ImageViewPtr deadlineChevron_;
    std::shared_ptr<vm::common::approval::IosApprovalPanel> resultPanel_;

    // The action bar.
    vm::ios::ButtonPtr agreeButton_, disagreeButton_, completeButton_, assignButton_, concludeButton_, transferButton_,
        editTimeButton_, cancelTimeButton_, submitDraftButton_, deleteDraftButton_;

    // The draft form.
    vm::ios::ScrollViewPtr draftPage_;
    vm::common::servicetrace::IosTraceForm form_;
};

}  // namespace plugin_10052
