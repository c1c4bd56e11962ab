/*
 * Fills a row of the sent tab from a trace record, building its labels on the first applyData call
 * and only rewriting them afterwards. The status code of the record is used twice: checkStates
 * turns it into a label and colour for tab 0, and applyData compares it with "0" to tell a draft.
 */
#include "ios/VMKMySendServiceTrace.h"

#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosListRows.h"
#include "common/ios/FormRows.h"
#include "common/servicetrace/TraceTexts.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace common = vm::common;
namespace trace = vm::common::servicetrace;

namespace plugin_10051 {

void VMKMySendServiceTrace::applyData(const vm::Json& dict) {
    const double w = frame().width;
    // title_ stands for the whole set of labels: once it exists, none is added again.
    if (!title_) {
        title_ = common::addLabel(*this, Rect{15, 8, w - 130, 25}, "", boldSystemFontOfSize(17));
        status_ = common::addLabel(*this, Rect{w - 110, 8, 95, 25}, "", 15);
        status_->setTextAlignment(TextAlignment::Right);
        process_ = common::addLabel(*this, Rect{15, 36, w - 130, 22}, "", 14);
        process_->setTextColor(colorWithHexString("666666"));
        manager_ = common::addLabel(*this, Rect{15, 62, w - 150, 22}, "", 14);
        manager_->setTextColor(colorWithHexString("999999"));
        common::approval::addSubmitTimeLabels(*this, date_, time_);
    }
    title_->setText(stringForKey(dict, "title"));
    checkStates(objectForKey(dict, "serviceTrackerstatus"));
    process_->setText(stringForKey(dict, "serviceprocess"));
    manager_->setText("负责人：" + stringForKey(dict, "mainUsername"));
    common::approval::showSubmitTime(dict, *date_, *time_);
    // A draft shows no submit time.
    bool draft = common::approval::codeText(objectForKey(dict, "serviceTrackerstatus")) == "0";
    // Set on each fill and in both directions, so a row that showed a draft before gets its date
    // and time back for a submitted trace.
    date_->setHidden(draft);
    time_->setHidden(draft);
}

void VMKMySendServiceTrace::checkStates(const vm::Json& code) {
    trace::StatusText status = trace::rowStatus(0, code, vm::sim::Os::Ios);
    status_->setText(status.label);
    if (!status.colour.empty()) status_->setTextColor(colorWithHexString(status.colour));
}

}  // namespace plugin_10051
