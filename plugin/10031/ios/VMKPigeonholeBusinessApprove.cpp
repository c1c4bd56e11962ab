/*
 * Extends the received row: the base fills it first, then the mark is hidden and the status placed
 * after the name.
 */
#include "ios/VMKPigeonholeBusinessApprove.h"

#include "common/approval/IosListRows.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace approval = vm::common::approval;

namespace plugin_10031 {

void VMKPigeonholeBusinessApprove::applyData(const vm::Json& row) {
    VMKMyReceiveBusinessApprove::applyData(row);
    // Has to follow the base call on every fill, since that call creates the mark and may show it
    // again.
    mark_->setHidden(true);
    if (!status_) {
        status_ = Label::create(Rect{0, 15, 80, 25});
        status_->setFont(systemFontOfSize(14));
        addSubview(status_);
    }
    status_->setFrame(Rect{afterName(), 15, 80, 25});
    vm::Json code = objectForKey(row, "businessstatus");
    // A reused row would keep the previous request's status if the text were not cleared.
    if (approval::archivedRowShowsStatus(code, objectForKey(row, "personType"))) approval::showStatus(*status_, code);
    else status_->setText("");
}

}  // namespace plugin_10031
