#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"
#include "host/sim/Events.h"

namespace vm::android {

class Activity;

// The entries of an image table in table order, counted from 0; each a record whose "image"
// is the text added.
class ImageArray {
public:
    explicit ImageArray(std::vector<std::string> images) : images_(std::move(images)) {}
    int size() const { return static_cast<int>(images_.size()); }
    JSONObject get(int i) const;

private:
    std::vector<std::string> images_;
};

// The host's table of pictures (service trace forms): entries whose "image" is a local file
// path or a web address, exactly as added. Each entry shows as a cell with its picture and,
// where the table allows it, a delete mark ("remove.png") whose tap takes the entry out; the
// add cell ("add.png", after the entries) asks the table's screen for a picture with the image
// request command 620.
class ImageTable : public View {
public:
    explicit ImageTable(Activity* activity = nullptr) : View("ImageTable"), activity_(activity) {}
    void setAddButton(bool on);
    void initAddImage();
    void setCanDelete();
    void setColumnCount(int n) { columns_ = n; }
    void addImageFile(const std::string& image);
    ImageArray getImageArray() const { return ImageArray(images_); }
    void removeImage(int index);
    const std::vector<std::string>& images() const { return images_; }
    int getCount() const { return static_cast<int>(images_.size()); }
    void describe(std::vector<std::string>& props) const override;

private:
    void rebuildCells();
    Activity* activity_;
    bool addButton_ = false, addPrepared_ = false, canDelete_ = false;
    int columns_ = 0;
    std::vector<std::string> images_;
};

// The item of an upload, filled with setters before anything else is set.
class UploadItem {
public:
    void setBoardId(long long v) { set("boardId", std::to_string(v)); }
    void setCompanyId(const std::string& v) { set("companyId", v); }
    void setCreatedTime(long long v) { set("createdTime", std::to_string(v)); }
    void setLocalPid(long long v) { set("localPid", std::to_string(v)); }
    void setPostId(long long v) { set("postId", std::to_string(v)); }
    void setText(const std::string& v) { set("text", v); }
    void setContent(const std::string& v) { set("content", v); }
    void setTicket(const std::string& v) { set("ticket", v); }
    void setUserId(long long v) { set("userId", std::to_string(v)); }
    void setUsername(const std::string& v) { set("username", v); }
    void addImage(const std::string& path) { images_.push_back(path); }
    const sim::Fields& values() const { return values_; }
    const std::vector<std::string>& images() const { return images_; }
    std::string value(const std::string& key) const;

private:
    void set(const std::string& key, const std::string& v);
    sim::Fields values_;
    std::vector<std::string> images_;
};

// The host's data uploader: an upload item, post values and picture files to a page address.
// Its end comes to the screen of its activity as a command (endCommand), param1 1 after a
// success and 0 after a failed transfer or a refusal.
class DataUploader : public std::enable_shared_from_this<DataUploader> {
public:
    explicit DataUploader(Activity* activity) : activity_(activity) {}
    UploadItem& getItemData() { return item_; }
    void setServerName(const std::string& address) { server_ = address; }
    void useFunctionName(const std::string& name) { function_ = name; }
    void setPostValue(const std::string& key, const std::string& value) { fields_.emplace_back(key, value); }
    void startUpload();
    // The command that ends the upload as filled so far, after it went through or not: a new
    // trace hears that it was submitted (10053) or stored as a draft (10023, "status" "0"); a
    // resubmitted draft (its item id travels as the board id), a failed transfer and a refusal
    // come as the close request (670), after the host's toast.
    int endCommand(bool wentThrough) const;

private:
    Activity* activity_;
    UploadItem item_;
    std::string server_, function_;
    sim::Fields fields_;
};

}  // namespace vm::android
