#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ios/ScrollView.h"
#include "host/ios/VMViewController.h"
#include "host/ios/View.h"
#include "host/sim/Json.h"

namespace vm::common::servicetrace {

// The pictures of an iOS trace form, in two strips that scroll sideways: the draft's stored
// pictures (the draft form only; hidden while there is none), and below them the new pictures
// ending in the add cell. A thumbnail is 60 by 60 points, 70 points to the right of the one
// before it, the first at the strip's left edge, with the delete mark over its top-right
// corner; a tap on it asks the screen's question (the handlers below), whose "确定" removes it.
// Stored and new pictures together are at most 5: a new picture beyond that is refused with
// the notice "最多添加5张图片" and dropped. A draft that comes back with more stored pictures
// (the Android form sets no limit) keeps them all, and a deletion removes just the one.
//
// A form builds it below its co-handler row, hands the host's picture chooser's files to
// imageSelected, and uploads imageArray; the draft form loads the stored pictures from each
// record and posts the nowImage() of the last redraw.
class IosPictureStrips {
public:
    struct Look {
        ios::ImagePtr addCell;      // the plugin's "addImage.png"
        ios::ImagePtr deleteMark;   // the plugin's "delImg.png"
    };
    void build(ios::VMViewController& screen, ios::View& into, double y, double width, Look look,
               std::function<void(const ios::View* sender)> onAddPhotoClicked);

    // The new pictures: local file paths in order; null until the first one is chosen.
    Json imageArray = nullptr;
    // The stored pictures: addresses and ids, paired by position.
    std::vector<std::string> nowImageArray;
    std::vector<std::string> nowImgIdArray;

    // The stored pictures of a record: "image" and "imageID" split at commas, empty pieces
    // dropped (none for a missing or null value).
    void loadStored(const Json& image, const Json& imageID);
    // Draws the stored strip again; its ids, each followed by ",", become nowImage().
    void rebuildDraftImageListView();
    const std::string& nowImage() const { return nowImage_; }
    // A chosen picture joins the new ones, then the new strip is drawn again.
    void imageSelected(const std::string& filePath);
    // Draws the new strip again, refusing the pictures beyond the limit.
    void rebuildImageListView();
    // Removes new (or stored) picture i, counted from 1, and draws its strip again.
    void removeNew(int position);
    void removeStored(int position);

    // A tap on new (or stored) picture i, counted from 1.
    std::function<void(int position)> onDeleteImgClicked;
    std::function<void(int position)> onDeleteDraftImgClicked;

    // The room both strips take below their top.
    double height() const;
    static constexpr int kLimit = 5;

private:
    int storedCount() const { return static_cast<int>(nowImageArray.size()); }
    std::shared_ptr<ios::View> thumbnail(double x, int position, bool stored);
    void layout();

    ios::VMViewController* screen_ = nullptr;
    Look look_;
    double y_ = 0, width_ = 320;
    std::shared_ptr<ios::ScrollView> stored_, fresh_;
    std::shared_ptr<ios::View> addCell_;
    std::string nowImage_;
};

}  // namespace vm::common::servicetrace
