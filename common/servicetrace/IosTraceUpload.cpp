/*
 * Starts a form's upload through the host's uploader and handles its end. The form keeps the
 * returned uploader and, once its delegate is told of the end, passes it to finishIosTraceUpload,
 * which reads the reply from it.
 */
#include "common/servicetrace/IosTraceUpload.h"

#include "common/ServerFunctions.h"
#include "common/ios/RequestCompletion.h"
#include "common/servicetrace/TraceTexts.h"

namespace vm::common::servicetrace {

std::shared_ptr<ios::VMChatInputUploader> startIosTraceUpload(ios::VMViewController& screen,
                                                              ios::VMChatInputUploaderDelegate& delegate,
                                                              const std::string& name, const Json& pictures,
                                                              const std::vector<PostField>& fields) {
    auto uploader = std::make_shared<ios::VMChatInputUploader>();
    uploader->init();
    uploader->initWithChatData_voiceFile_imageArray(name, "", pictures);
    uploader->useServerName(servicePageUrl());
    uploader->setDelegate(&delegate);
    uploader->useFunctionName(kUploadFunction);
    // The server, function and post values are all set before startUpload, so the request starts
    // complete. The delegate is handed over by address and must stay alive while it can still be
    // called.
    for (auto& f : fields) uploader->setPostValue_forKey(f.value, f.key);
    uploader->startUpload();
    screen.showProgress();
    return uploader;
}

void finishIosTraceUpload(ios::VMViewController& screen, const ios::VMChatInputUploader& uploader, bool finished) {
    finishReply(screen, finished, uploader.responseString(), kSubmitFailed,
                [] { closeAndNotify(server::kServiceTrace); });
}

}  // namespace vm::common::servicetrace
