/*
 * Merges page requests until take() runs: schedule(3) then schedule(1) makes take() return 1,
 * while a further schedule(2) is dropped.
 */
#include "host/ui/Paging.h"

namespace vm::ui {

bool Paging::schedule(int page) {
    if (scheduled_) {
        if (page == 1) scheduledPage_ = 1;
        return false;
    }
    scheduled_ = true;
    scheduledPage_ = page;
    return true;
}

int Paging::take() {
    scheduled_ = false;
    return scheduledPage_;
}

void Paging::loaded(int page, std::size_t rows, int pageSize) {
    pageLoaded_ = page;
    lastPageFull_ = pageSize > 0 && rows >= static_cast<std::size_t>(pageSize);
}

}  // namespace vm::ui
