/*
 * Prepares the picture table of a trace form and turns the form's values into a filled uploader
 * that the caller starts. Table pictures take one of two ways: local files are attached to the
 * upload item, while stored pictures of a resubmitted draft are sent only as ids in "nowImage".
 */
#include "common/servicetrace/AndroidTraceUpload.h"

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/servicetrace/TraceTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;

namespace vm::common::servicetrace {

std::shared_ptr<ImageTable> makeImageTable(Activity* act) {
    auto table = act->createImageTable();
    table->setAddButton(true);
    table->initAddImage();
    table->setCanDelete();
    table->setColumnCount(6);
    return table;
}

std::shared_ptr<DataUploader> androidTraceUploader(Activity* act, const ImageTable& table, const AndroidTraceUpload& upload) {
    auto db = VMPlugin::createDBUtil();
    auto uploader = act->createDataUploader();
    UploadItem& item = uploader->getItemData();
    item.setBoardId(upload.boardId);
    item.setCompanyId(db->getCompanyId());
    item.setCreatedTime(now());
    item.setLocalPid(1);
    item.setPostId(0);
    item.setText(upload.name);
    item.setContent("");
    item.setTicket(db->checkTicket());
    // The signed-in user sends it.
    item.setUserId(db->getLoginInfo().getLong("userid"));
    item.setUsername("");

    std::string nowImage;
    // Marks stored entries already matched, so equal addresses each give their own id: u/4 and u/9
    // with u twice in the table yield "4,9,".
    std::vector<bool> used(upload.stored.size(), false);
    ImageArray images = table.getImageArray();
    for (int i = 0; i < images.size(); ++i) {
        std::string image = images.get(i).getString("image");
        // Outside a resubmission even a web address is attached as a file.
        if (!upload.resubmit || image.compare(0, 4, "http") != 0) {
            item.addImage(image);
            continue;
        }
        // A stored picture: its id as the record paired it, by position.
        for (std::size_t k = 0; k < upload.stored.size(); ++k) {
            if (used[k] || upload.stored[k].first != image) continue;
            used[k] = true;
            if (!upload.stored[k].second.empty()) nowImage += upload.stored[k].second + ",";
            break;
        }
    }
    uploader->setServerName(servicePageUrl());
    uploader->useFunctionName(kUploadFunction);
    uploader->setPostValue("ticket", db->checkTicket());
    uploader->setPostValue("explain", upload.explain);
    uploader->setPostValue("mainUser", upload.mainUser);
    uploader->setPostValue("CC", postedIdList(upload.cc));
    uploader->setPostValue("endTime", std::to_string(upload.endTime));
    if (upload.draft) uploader->setPostValue("status", "0");
    // Posted even with no ids collected, as when the user removed each stored picture.
    if (upload.resubmit) uploader->setPostValue("nowImage", nowImage);
    return uploader;
}

}  // namespace vm::common::servicetrace
