/*
 * Routes a view's commands to the sends and callbacks of its screen, with the filter moved into
 * the handler closure. The sends stay plain pointers there, so they must outlive the installed
 * filter.
 */
#include "common/android/ScreenFilter.h"

#include "host/android/Commands.h"
#include "host/android/VMPlugin.h"

namespace vm::common {

void requestLocation(android::ColumnView* view) {
    auto task = android::VMPlugin::createLocationTask();
    task->setColumnView(view);
    task->executeTask();
}

void installScreenFilter(android::ColumnView& view, ScreenFilter filter) {
    // Copied out first, because the lambda below moves filter away.
    FormLocationFix fix = filter.fix;
    view.setCommandFilter(std::make_shared<android::ColumnViewMethodFilter>(android::FilterHandlers{
        [filter = std::move(filter)](int cmd, const android::CommandParam& p1, const android::Intent* p2) {
            for (FormSend* send : filter.sends)
                if (send) send->complete(cmd, p1);
            if (cmd == android::command::kMemberPickerResult && filter.onPicked) filter.onPicked(p1, p2);
            if (cmd == android::command::kMessageDone && filter.onMessageDone) filter.onMessageDone();
            return 0;
        },
        nullptr,
    }));
    // Asked for once the filter is in place, so the result finds its handler.
    if (fix == FormLocationFix::Asked) requestLocation(&view);
}

}  // namespace vm::common
