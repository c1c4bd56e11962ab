#include "ios/VMKPigeonholeProjectApprove.h"

#include "common/approval/ApprovalRecord.h"
#include "host/ios/Record.h"
#include "ios/VMKMySendProjectApprove.h"

using namespace vm::ios;
namespace approval = vm::common::approval;

namespace plugin_10037 {

void VMKPigeonholeProjectApprove::applyData(const vm::Json& row) {
    VMKMyReceiveProjectApprove::applyData(row);
    mark_->setHidden(true);
    if (!status_) {
        double w = frame().width;
        status_ = Label::create(Rect{w - 110, 12, 95, 22});
        status_->setFont(systemFontOfSize(15));
        status_->setTextAlignment(TextAlignment::Right);
        addSubview(status_);
    }
    vm::Json code = objectForKey(row, "eventStatus");
    std::string status = approval::codeText(code);
    bool shown = status == "2" || status == "3" || status == "4";
    auto state = VMKMySendProjectApprove::checkStates(code);
    status_->setText(shown ? state.label : std::string());
    if (shown) status_->setTextColor(colorWithHexString(state.colour));
}

}  // namespace plugin_10037
