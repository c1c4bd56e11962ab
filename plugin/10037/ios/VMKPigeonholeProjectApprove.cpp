/*
 * Extends the received row for archived applications: the base class fills the shared labels, then
 * the mark is hidden and a status label added.
 */
#include "ios/VMKPigeonholeProjectApprove.h"

#include "common/approval/IosListRows.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace approval = vm::common::approval;

namespace plugin_10037 {

void VMKPigeonholeProjectApprove::applyData(const vm::Json& row) {
    // The base call comes first because mark_ is dereferenced right after it.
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
    // Clearing the text removes the status of a record shown earlier.
    if (approval::archivedRowShowsStatus(code)) approval::showStatus(*status_, code);
    else status_->setText("");
}

}  // namespace plugin_10037
