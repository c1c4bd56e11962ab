/*
 * Extends the received row with a right-aligned status label. The base class fills its own labels
 * first, then the status is shown or blanked.
 */
#include "ios/VMKPigeonholeApprove.h"

#include "common/approval/IosListRows.h"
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
    // The blank matters when the view is refilled, as the former record's status would otherwise
    // stay.
    if (approval::archivedRowShowsStatus(code, objectForKey(row, "personType"))) approval::showStatus(*status_, code);
    else status_->setText("");
}

}  // namespace plugin_10024
