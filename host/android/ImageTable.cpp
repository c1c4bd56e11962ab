/*
 * Keeps a list of pictures and shows it as cells, and sends a filled upload item with its pictures
 * as one request. The setters that change what the cells show end in rebuildCells, which drops the
 * child views and makes them again from images_ and the flags, so the views hold no state of their
 * own. An upload is filled first and then started: startUpload builds the request, settles both
 * possible end commands and delivers one of them when the reply arrives.
 */
#include "host/android/ImageTable.h"

#include "host/android/Activity.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/Commands.h"
#include "host/android/Platform.h"
#include "host/sim/Services.h"

namespace vm::android {

// An index outside the table gives an empty record, whose "image" reads "".
JSONObject ImageArray::get(int i) const {
    if (i < 0 || i >= size()) return JSONObject();
    return JSONObject(Json{{"image", images_[static_cast<std::size_t>(i)]}});
}

void ImageTable::setAddButton(bool on) {
    addButton_ = on;
    rebuildCells();
}

// The add cell needs this call and setAddButton(true); their order is free, as each rebuilds.
void ImageTable::initAddImage() {
    addPrepared_ = true;
    rebuildCells();
}

void ImageTable::setCanDelete() {
    canDelete_ = true;
    rebuildCells();
}

void ImageTable::addImageFile(const std::string& image) {
    images_.push_back(image);
    rebuildCells();
}

// An index outside the list changes nothing and rebuilds nothing.
void ImageTable::removeImage(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= images_.size()) return;
    images_.erase(images_.begin() + index);
    rebuildCells();
}

void ImageTable::rebuildCells() {
    removeAllViews();
    for (std::size_t i = 0; i < images_.size(); ++i) {
        auto cell = std::make_shared<FrameLayout>();
        auto picture = std::make_shared<ImageView>();
        picture->setImageUrl(images_[i]);
        picture->setClickable(false);
        cell->addView(picture);
        if (canDelete_) {
            auto mark = std::make_shared<ImageView>();
            auto d = std::make_shared<Drawable>();
            d->image = sim::Services::hostImage("remove.png");
            mark->setImageDrawable(d);
            // The listener keeps the index by value. That holds because each removal rebuilds the
            // cells: after entry 1 of three goes, the former entry 2 gets a new mark with index 1.
            int index = static_cast<int>(i);
            mark->setOnClickListener(std::make_shared<OnClickListener>(OnClickListener{[this, index] { removeImage(index); }}));
            // Added after the picture, so that the mark lies on top of it.
            cell->addView(mark);
        }
        addView(cell);
    }
    if (addButton_ && addPrepared_) {
        auto add = std::make_shared<ImageView>();
        auto d = std::make_shared<Drawable>();
        d->image = sim::Services::hostImage("add.png");
        add->setImageDrawable(d);
        // The listener gets the activity pointer, not the table; with a null activity a tap on the
        // add cell does nothing.
        Activity* activity = activity_;
        add->setOnClickListener(std::make_shared<OnClickListener>(OnClickListener{[activity] {
            if (activity) Platform::current().deliverCommand(activity, command::kImageRequest, CommandParam::number(1), nullptr);
        }}));
        addView(add);
    }
}

void ImageTable::describe(std::vector<std::string>& props) const {
    View::describe(props);
    props.push_back("images=" + std::to_string(images_.size()));
    if (addButton_) props.emplace_back("add-cell");
    if (columns_) props.push_back("columns=" + std::to_string(columns_));
}

// An absent key and one set to "" read alike, which endCommand relies on.
std::string UploadItem::value(const std::string& key) const {
    for (auto& [k, v] : values_)
        if (k == key) return v;
    return {};
}

// Replaces in place, so a key occurs once and keeps its first position, whereas setPostValue
// appends even a repeated key.
void UploadItem::set(const std::string& key, const std::string& v) {
    for (auto& kv : values_)
        if (kv.first == key) {
            kv.second = v;
            return;
        }
    values_.emplace_back(key, v);
}

int DataUploader::endCommand(bool wentThrough) const {
    bool draft = false;
    for (auto& [k, v] : fields_)
        if (k == "status" && v == "0") draft = true;
    // A board id of "0" counts as none, so setBoardId(0) still means a new trace. With "57" the
    // result is the close request even when "status" is "0", because resubmit is tested before
    // draft.
    bool resubmit = item_.value("boardId") != "" && item_.value("boardId") != "0";
    return !wentThrough || resubmit ? command::kCloseRequest : draft ? command::kDraftDone : command::kUploadDone;
}

void DataUploader::startUpload() {
    sim::Services& host = sim::Services::current();
    auto r = sim::RequestRecord::forUpload(sim::Os::Android, function_, server_, fields_, item_.images(), item_.value("text"));
    r.ticket = item_.value("ticket");
    r.companyId = item_.value("companyId");
    r.uploadItem = item_.values();
    // The end reaches the uploading screen as a command (endCommand), so that its busy indicator
    // goes; param1 tells how it ended, so that the screen keeps what the user entered when the
    // upload did not go through.
    int done = endCommand(true), failed = endCommand(false);
    Activity* activity = activity_;
    // Without an activity this stays empty and counts as expired, so the reply is then dropped.
    std::weak_ptr<void> owner = activity ? activity->token() : std::weak_ptr<void>();
    // The callback captures plain values and not the uploader, so it doesn't depend on the
    // uploader still existing when the reply comes.
    host.sendAndroidTask(r, [activity, owner, done, failed](const sim::ItemReply& reply) {
        if (owner.expired()) return;
        sim::Envelope envelope = sim::readEnvelope(reply.response);
        // A finished transfer is not enough: the reply must also be readable as an envelope and
        // carry no refusal.
        bool wentThrough = reply.finished && envelope.valid && !envelope.refused;
        Platform::current().deliverCommand(activity, wentThrough ? done : failed, CommandParam::number(wentThrough ? 1 : 0),
                                           nullptr);
    });
}

}  // namespace vm::android
