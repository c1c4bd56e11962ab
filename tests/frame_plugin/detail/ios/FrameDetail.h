#pragma once

#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/VMActionSheet.h"

namespace frame_detail {

// A detail used only by the host tests: draws its record, edits a few keys with each form
// pattern, and sends an edit and a delete.
class FrameDetail : public vm::ios::FunctionDetailEmptyController, public vm::ios::SelectCompanyMemberDelegate {
public:
    void init() override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;
    void memberCheckedSelectedEx(const vm::Json& records) override;
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void imageSelected(const std::string& filePath) override;

    void applyData();
    void confirmDelete();

    vm::Json detailData = vm::Json::object();
    int updates = 0;

private:
    void addButton(const std::string& title, double y, std::function<void()> action);
    vm::ios::LabelPtr title_, level_, when_, members_, approver_, updates_, picture_;
    vm::ios::VMActionSheetPtr sheet_;
};

}  // namespace frame_detail
