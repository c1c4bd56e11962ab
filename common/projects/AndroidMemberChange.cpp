/*
 * Keeps a strip of member tiles in step with a member list that is sent as a whole. build() comes
 * first, since it sets change_, which both pick() and onPickerResult() use. From then on stored_
 * and storedIds_ are the fallback state: load() replaces them, a picker answer leaves them alone
 * while its request runs, and the completion callback either moves them forward or redraws the
 * strip from them.
 */
#include "common/projects/AndroidMemberChange.h"

#include "common/IdList.h"
#include "common/android/Dialogs.h"
#include "common/android/RecordText.h"

namespace vm::common::projects {

using namespace vm::android;

HorizontalScrollViewPtr AndroidMemberChange::build(Activity* act, AndroidMemberStripLook look, FormSend* change,
                                                   ColumnView* view, int command, MembershipTask task) {
    act_ = act;
    change_ = change;
    view_ = view;
    command_ = command;
    task_ = std::move(task);
    auto strip = strip_.build(act, std::move(look), [this] { pick(); });
    // Hidden to match allowed_, which is false until load() says otherwise.
    strip_.setAddTileVisible(false);
    return strip;
}

void AndroidMemberChange::load(const JSONObject& r, bool allowed) {
    stored_ = androidRecordMembers(r.getString("member"), r.getString("memberName"));
    strip_.setMembers(stored_);
    storedIds_ = postedIdList(textOrEmpty(r, "member"));
    allowed_ = allowed;
    strip_.setAddTileVisible(allowed);
}

void AndroidMemberChange::pick() {
    if (!allowed_ || change_->underWay()) return;
    pick_.open(act_, true, storedIds_);
}

void AndroidMemberChange::onPickerResult(const CommandParam& param1, const Intent* param2) {
    PickerResult picked = pick_.take(param1, param2);
    // The right is the record's as it stands now, not as it stood when the picker opened.
    if (!picked.confirmed || !allowed_ || change_->underWay()) return;
    std::string ids = postedIdList(picked.ids);
    auto tiles = androidPickedMembers(param2->getStringExtra("userlist"), picked.names);
    // The picked members show already; they stay only once the change went through.
    strip_.setMembers(tiles);
    auto task = task_(ids);
    // The callback holds its own copies of ids and tiles, as both locals are gone once this method
    // returns.
    change_->startChange(*task, view_, command_, [this, ids, tiles](bool succeeded) {
        if (succeeded) {
            storedIds_ = ids;
            stored_ = tiles;
        } else {
            strip_.setMembers(stored_);
        }
    });
}

}  // namespace vm::common::projects
