#pragma once

#include <optional>

#include "host/ios/VMViewController.h"

namespace vm::ios {

// The host's detail and form screen: loads the record of its item id on reloadData(true) and
// calls updateDataViews when it has arrived. Opened without an item id it loads nothing.
class FunctionDetailEmptyController : public VMViewController {
public:
    void setParams(const Json& column) override;

    void setFunctionName(const std::string& name) { functionName_ = name; }
    const std::string& functionName() const { return functionName_; }
    // The opening column record's "contentId"; 0 for a new item.
    long long itemId() const { return itemId_; }
    void reloadData(bool reload = true);
    // The last loaded record, mutable (a JSON null is the null object); null before a load.
    Json& getItemDetailData() { return detail_; }
    const Json& column() const { return column_; }

    virtual void updateDataViews() {}

    // Host side: the list tab of the list that opened the screen. An item load names the tab of
    // the column record ("pcatid", else "category"), else this one, so that the server can
    // tell it back in the record.
    void setOpenerListTab(long long tab) { openerTab_ = tab; }

    // The picture chooser: the host lets the user take or choose a picture, stores it as a
    // local file and calls imageSelected with its path (nothing when the user gives none).
    void addImageButtonPressed(const ui::Widget* sender = nullptr);
    virtual void imageSelected(const std::string& filePath) { (void)filePath; }

private:
    std::string functionName_;
    long long itemId_ = 0;
    Json column_ = Json::object();
    Json detail_;
    bool loadScheduled_ = false;
    std::optional<long long> openerTab_;
};

}  // namespace vm::ios
