#include "ios/VMKPigeonholeApprove.h"

#include "common/approval/ApprovalRecord.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace approval = vm::common::approval;

namespace plugin_10024 {

void VMKPigeonholeApprove::applyData(const vm::Json& row) {
    VMKMyReceiveApprove::applyData(row);
    if (!status_) {
        double w = frame().width;
        status_ = Label::create(Rect{w - 110, 12, 95, 22});
        status_->setFont(systemFontOfSize(15));
        status_->setTextAlignment(TextAlignment::Right);
        addSubview(status_);
    }
    vm::Json code = objectForKey(row, "applystatus");
    std::string status = approval::codeText(code);
    std::string role = approval::codeText(objectForKey(row, "personType"));
    bool shown = (status == "2" || status == "3" || status == "4") && (role == "1" || role == "0");
    status_->setText(shown ? approval::statusLabel(code) : std::string());
    if (shown) status_->setTextColor(colorWithHexString(approval::statusColour(code, vm::sim::Os::Ios)));
}

}  // namespace plugin_10024
