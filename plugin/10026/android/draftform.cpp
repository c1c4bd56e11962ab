// The draft form of the Android leave detail: the viewer's own draft or recalled request,
// and the form of a re-apply.
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/PickRules.h"
#include "common/leave/LeaveTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10026 {

namespace {


std::string withoutCommas(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ',') out += c;
    return out;
}

bool hasMoment(const TextViewPtr& field) { return field->getTag().is_number(); }
long long momentOf(const TextViewPtr& field) { return hasMoment(field) ? field->getTag().get<long long>() : 0; }
}  // namespace

void InitPlugin::buildDraftForm() {
    draft_ = VMPlugin::createLinearLayout();
    draft_->setOrientation(LinearLayout::VERTICAL);
    draft_->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto chevron = [this] {
        auto d = VMPlugin::pluginImage("rightImg3.png");
        if (d) d->setBounds(0, 0, common::getDpValue(act_, 8), common::getDpValue(act_, 14));
        return d;
    };
    auto valueRow = [&](const std::string& caption, TextViewPtr& value, std::function<void()> onTap) {
        auto row = captionRow(caption, value);
        value->setCompoundDrawables(nullptr, nullptr, chevron(), nullptr);
        value->setOnClickListener(delegateUtil::createOnClick({std::move(onTap)}));
        draft_->addView(row);
    };
    auto inputRow = [&](const std::string& caption, EditTextPtr& input) {
        input = VMPlugin::createEditText();
        draft_->addView(captionRow(caption, TextViewPtr(input)));
    };

    valueRow("请假类型", typeValue_, [this] {
        common::showItemDialog("请选择请假类型", leave::leaveTypeLabels(vm::sim::Os::Android), -1, false, [this](int i) {
            typeCode_ = std::to_string(i);
            typeValue_->setText(leave::leaveTypeLabel(i, vm::sim::Os::Android));
        });
    });
    valueRow("开始时间", startValue_, [this] { dateTime_->open(startValue_); });
    valueRow("结束时间", endValue_, [this] { dateTime_->open(endValue_); });
    inputRow("请假时长：", daysInput_);
    inputRow("请假事由：", reasonInput_);
    inputRow("工作交接：", handoverInput_);

    memberRows_ = VMPlugin::createLinearLayout();
    memberRows_->setOrientation(LinearLayout::VERTICAL);
    draft_->addView(memberRows_);
    slots_.setLook({"审批人", VMPlugin::pluginImage("img_delete.png"), act_});
    slots_.attach(memberRows_);
    slots_.onDeleted = [this](int) {
        if (slots_.allEmpty()) addRow_->setText("审批人");
    };
    auto add = VMPlugin::createLinearLayout();
    add->setOrientation(LinearLayout::HORIZONTAL);
    add->setPadding(common::getDpValue(act_, 10), common::getDpValue(act_, 8), common::getDpValue(act_, 10),
                    common::getDpValue(act_, 8));
    addRow_ = VMPlugin::createTextView();
    addRow_->setText("审批人");
    addRow_->setCompoundDrawables(nullptr, nullptr, chevron(), nullptr);
    add->addView(addRow_);
    add->setOnClickListener(delegateUtil::createOnClick({[this] {
        pickTarget_ = 2;
        common::openMemberPicker(act_, false);
    }}));
    draft_->addView(add);
    valueRow("抄送人", draftCopyTo_, [this] {
        pickTarget_ = 1;
        common::openMemberPicker(act_, true);
    });

    auto submit = VMPlugin::createButton();
    submit->setText("提交申请");
    submit->setOnClickListener(delegateUtil::createOnClick({[this] {
        if (!checkForm()) return;
        common::showConfirmDialog("确定提交吗？", [this] { postForm(true, false); });
    }}));
    auto remove = VMPlugin::createButton();
    remove->setText("删除");
    remove->setOnClickListener(delegateUtil::createOnClick({[this] { deleteRequest(); }}));
    draftButtons_ = VMPlugin::createLinearLayout();
    draftButtons_->setOrientation(LinearLayout::HORIZONTAL);
    for (auto& b : {submit, remove}) {
        auto lp = common::weighted();
        b->setLayoutParams(lp);
        draftButtons_->addView(b);
    }
    draft_->addView(draftButtons_);
}

void InitPlugin::fillDraftForm(const JSONObject& r) {
    slots_.clear();
    std::string names = r.getString("approverName");
    // Names and ids by one rule: the empty pieces dropped from both, then paired in order, so
    // that each row shows the approver whose id it holds and the chain posts no empty entry.
    auto nameList = common::split_strName_strChar(common::textOrEmpty(r, "approverName"), ",");
    auto idList = common::split_strName_strChar(common::textOrEmpty(r, "approverID"), ",");
    for (std::size_t i = 0; i < idList.size() && i < nameList.size(); ++i) {
        if (nameList[i] == "null") continue;
        slots_.add(idList[i] + ",", nameList[i]);
    }
    addRow_->setText(names != "null" && !names.empty() ? "继续添加" : "审批人");

    std::string type = r.getString("type");
    if (!r.isNull("type") && !type.empty()) typeCode_ = type;
    typeValue_->setText(leave::leaveTypeLabel(type, vm::sim::Os::Android));
    for (auto [key, field] : {std::pair{"begintime", startValue_}, std::pair{"endtime", endValue_}}) {
        if (r.isNull(key)) {
            field->setText("");
            field->setTag(nullptr);
        } else {
            field->setText(approval::momentText(r.getLong(key)));
            field->setTag(vm::Json(r.getLong(key)));
        }
    }
    if (!r.isNull("days")) daysInput_->setText(r.getString("days"));
    reasonInput_->setText(common::textOrEmpty(r, "reason"));
    handoverInput_->setText(common::textOrEmpty(r, "workConnect"));
    if (!r.isNull("CCName")) {
        draftCopyTo_->setText(approval::blanksForCommas(r.getString("CCName")));
        draftCopyToIds_ = common::normalizeIdList(vm::Json(r.isNull("CC") ? std::string() : r.getString("CC")));
    }
}


void InitPlugin::onDraftPick(const CommandParam& p1, const Intent* p2) {
    auto result = common::readMemberPickerResult(p1, p2);
    if (!result.confirmed) return;
    auto ids = common::split_strName_strChar(result.ids, ",");
    if (ids.empty()) return;
    std::string login = std::to_string(loginUserId_);
    std::string copyTo = draftCopyToIds_;
    approval::PickTests tests{.isSelf = [login](const std::string& id) { return id == login; },
                              .inChain = [this](const std::string& id) { return slots_.holds(id + ","); },
                              .inCopyTo = [copyTo](const std::string& id) { return approval::listHolds(copyTo, id); }};
    if (pickTarget_ == 2) {
        auto refusal = approval::firstRefusalByMember({ids.front()}, approval::chainRules(leave::kAndroidChainRules, tests));
        if (refusal) {
            common::toast(*refusal);
            return;
        }
        slots_.add(ids.front() + ",", withoutCommas(result.names));
        addRow_->setText("继续添加");
        return;
    }
    auto refusal = approval::firstRefusalByMember(ids, approval::copyToRules(leave::kAndroidCopyToRules, tests));
    if (refusal) {
        common::toast(*refusal);
        return;
    }
    draftCopyTo_->setText(approval::blanksForCommas(result.names));
    draftCopyToIds_ = common::joinIdList(ids);
}

bool InitPlugin::checkForm() {
    const char* problem = nullptr;
    if (startValue_->getText().empty() || endValue_->getText().empty()) problem = "开始和结束时间不能为空！";
    else if (reasonInput_->getText().empty()) problem = "请假事由不能为空！";
    else if (slots_.joined().empty()) problem = "审批人不能为空！";
    if (problem) common::toast(problem);
    return problem == nullptr;
}

void InitPlugin::postForm(bool withItemId, bool asDraft) {
    std::vector<common::PostField> fields = {{"reason", reasonInput_->getText()},
                                             {"workConnect", handoverInput_->getText()},
                                             {"type", typeCode_},
                                             {"approverID", slots_.joined()},
                                             {"CC", draftCopyToIds_}};
    if (!asDraft || hasMoment(startValue_)) fields.push_back({"beginTime", std::to_string(momentOf(startValue_))});
    if (!asDraft || hasMoment(endValue_)) fields.push_back({"endTime", std::to_string(momentOf(endValue_))});
    fields.push_back({"days", daysInput_->getText()});
    if (withItemId) fields.push_back({"itemid", itemId_});
    if (asDraft) fields.push_back({"status", "0"});
    steps_->add(fields);
}

}  // namespace plugin_10026
