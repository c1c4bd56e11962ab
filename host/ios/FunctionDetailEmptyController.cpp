/*
 * Loads one record for a detail screen and passes it on through updateDataViews. setParams takes
 * the item id and column from the opener, and reloadData posts a task that builds the query from
 * the values held when it runs.
 */
#include "host/ios/FunctionDetailEmptyController.h"

#include "host/ios/Platform.h"
#include "host/ios/Record.h"
#include "host/sim/Services.h"

namespace vm::ios {

void FunctionDetailEmptyController::setParams(const Json& column) {
    VMViewController::setParams(column);
    // A column that is not an object leaves the previous column_ in place, so the key lookups in
    // the load still work on an object.
    if (column.is_object()) column_ = column;
    itemId_ = integerForKey(column, "contentId");
}

void FunctionDetailEmptyController::addImageButtonPressed(const ui::Widget*) {
    Platform::current().requestPicture(this);
}

void FunctionDetailEmptyController::reloadData(bool) {
    // Several calls before the task runs lead to one load. The task clears the flag first, so
    // updateDataViews may ask for another.
    if (loadScheduled_) return;
    loadScheduled_ = true;
    sim::Services::current().loop().post(
        [this] {
            loadScheduled_ = false;
            sim::DetailQuery q;
            q.os = sim::Os::Ios;
            q.function = functionName_;
            q.itemId = itemId_;
            // The first key with a value wins: a column with pcatid 7 and category 3 gives tab 7.
            for (const char* key : {"pcatid", "category"}) {
                Json tab = objectForKey(column_, key);
                if (!isObjectNull(tab)) {
                    q.tab = integerValue(tab);
                    break;
                }
            }
            // This tests for a missing value, not for zero, so a tab 0 from the column is kept.
            if (!q.tab) q.tab = openerTab_;
            auto record = sim::Services::current().loadDetail(q, false);
            // Without a record, detail_ keeps its earlier value and updateDataViews is not called.
            if (!record || !isAlive()) return;
            detail_ = *record;
            updateDataViews();
        },
        token());
}

}  // namespace vm::ios
