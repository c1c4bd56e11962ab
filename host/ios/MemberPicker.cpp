/*
 * Shows a member picker and turns the user's answer into calls on the delegate. The factory
 * creates and initialises the picker, one of the two delegate setters then fixes single or
 * multiple choice, and answer reports according to that mode. In multiple choice the records go to
 * memberCheckedSelectedEx, whose default reduces them to ids for memberCheckedSelected.
 */
#include "host/ios/MemberPicker.h"

#include "host/ios/Label.h"
#include "host/ios/Record.h"

namespace vm::ios {

void SelectCompanyMemberDelegate::memberCheckedSelectedEx(const Json& records) {
    // Null is passed on as null and not as an empty list, so a receiver can tell leaving the
    // picker from confirming nobody.
    if (isObjectNull(records)) {
        memberCheckedSelected(nullptr);
        return;
    }
    Json ids = Json::array();
    for (auto& r : records) ids.push_back(stringForKey(r, "userid"));
    memberCheckedSelected(ids);
}

MemberPicker::MemberPicker(Json column) : column_(std::move(column)) {}

void MemberPicker::setSelectDelegate(SelectCompanyMemberDelegate* delegate) {
    // The pointer is not owned, so the delegate has to outlive its use here. Both setters write
    // the same field, and the last one called decides the mode.
    delegate_ = delegate;
    multiple_ = false;
}

void MemberPicker::setCheckSelectDelegate(SelectCompanyMemberDelegate* delegate) {
    delegate_ = delegate;
    multiple_ = true;
}

void MemberPicker::viewDidLoad() {
    // Mode and ticked ids are read once here, so set them before the view loads; later changes do
    // not alter the labels.
    setTitle(multiple_ ? "选择成员" : "选择人员");
    auto hint = Label::create(Rect{10, topY() + 10, vmViewWidth() - 20, 30});
    hint->setText(multiple_ ? "multiple choice" : "single choice");
    view()->addSubview(hint);
    if (multiple_ && !selected_.empty()) {
        auto ticked = Label::create(Rect{10, topY() + 40, vmViewWidth() - 20, 30});
        ticked->setText("ticked: " + selected_);
        view()->addSubview(ticked);
    }
}

void MemberPicker::answer(const Json& members) {
    // Keeps the picker alive to the end of this method, even if the delegate's callback dismisses
    // it and drops the last other reference.
    auto keep = shared_from_this();
    SelectCompanyMemberDelegate* d = delegate_;
    // An empty array is still an answer; only a value that is not an array counts as none.
    bool none = !members.is_array();
    if (!d) {
        dismissModalViewControllerAnimated(true);
        return;
    }
    if (multiple_) {
        if (none) {
            d->memberCheckedSelectedEx(nullptr);
            return;
        }
        // A confirmation with nobody ticked hands over the empty list.
        Json records = Json::array();
        for (auto& m : members)
            records.push_back(Json{{"userid", stringForKey(m, "userid")}, {"nickname", stringForKey(m, "nickname")}});
        d->memberCheckedSelectedEx(records);
        return;
    }
    if (none || members.empty()) {
        // Leaving a single-choice picker without a pick calls nothing.
        dismissModalViewControllerAnimated(true);
        return;
    }
    const Json& m = members[0];
    std::string userName = stringForKey(m, "username");
    // An empty user name is replaced by the nickname: userid "7" with nickname "Ann" is reported
    // as "7", "Ann", "Ann".
    if (userName.empty()) userName = stringForKey(m, "nickname");
    d->memberSelected_userName_nickName(stringForKey(m, "userid"), userName, stringForKey(m, "nickname"));
}

ColumnControllerFactory& ColumnControllerFactory::sharedModel() {
    static ColumnControllerFactory factory;
    return factory;
}

std::shared_ptr<MemberPicker> ColumnControllerFactory::allocVelmorController_columnJSON(int function,
                                                                                      const Json& column) {
    if (function != kMemberPickerFunction) return nullptr;
    auto picker = std::make_shared<MemberPicker>(column);
    // The picker is initialised before it is returned, so the caller need not call init.
    picker->init();
    return picker;
}

}  // namespace vm::ios
