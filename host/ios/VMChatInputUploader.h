#pragma once

#include <memory>
#include <string>

#include "host/sim/Events.h"
#include "host/sim/Json.h"

namespace vm::ios {

class VMChatInputUploader;

class VMChatInputUploaderDelegate {
public:
    virtual ~VMChatInputUploaderDelegate() = default;
    // Once per upload; finished is false when the upload failed.
    virtual void uploadFinished_boardId_pid_finished(VMChatInputUploader& uploader, long long boardId, long long pid,
                                                     bool finished) = 0;
};

// The host's multipart uploader: a text, picture files and post values to a page address.
class VMChatInputUploader : public std::enable_shared_from_this<VMChatInputUploader> {
public:
    void init() {}
    // images: an array of local file paths, or null when there is none.
    void initWithChatData_voiceFile_imageArray(const std::string& text, const std::string& voiceFile, const Json& images);
    void useServerName(const std::string& address) { server_ = address; }
    void setDelegate(VMChatInputUploaderDelegate* delegate) { delegate_ = delegate; }
    void useFunctionName(const std::string& name) { function_ = name; }
    void setPostValue_forKey(const Json& value, const std::string& key);
    void startUpload();

    const sim::Fields& postValues() const { return fields_; }
    // The page's reply text once the upload has ended (empty after a failed transfer).
    const std::string& responseString() const { return response_; }

private:
    std::string text_, server_, function_, response_;
    std::vector<std::string> files_;
    sim::Fields fields_;
    VMChatInputUploaderDelegate* delegate_ = nullptr;
};

}  // namespace vm::ios
