#pragma once

#include <cstddef>

namespace vm::ui {

// The page loads of a list screen (both front-ends' list bases): one load waits at a time,
// and a reload asked for while a further page waits loads page one in its place; after each
// load, whether a further page may follow (the last one came full).
class Paging {
public:
    // Asks for a load of the page; true when the caller must post one, false when one already
    // waits (which then loads page one when that is the page asked for).
    bool schedule(int page);
    // The waiting load begins: the page it loads.
    int take();
    // A load of the page brought that many rows of a page size (0: no paging).
    void loaded(int page, std::size_t rows, int pageSize);
    // A reload from page one: no page counts as loaded.
    void restart() { pageLoaded_ = 0; }

    bool lastPageFull() const { return lastPageFull_; }
    int nextPage() const { return pageLoaded_ + 1; }

private:
    bool scheduled_ = false;
    int scheduledPage_ = 1;
    int pageLoaded_ = 0;
    bool lastPageFull_ = false;
};

}  // namespace vm::ui
