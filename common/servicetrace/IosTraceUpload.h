#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "host/ios/VMChatInputUploader.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Json.h"

namespace vm::common::servicetrace {

// The trace upload of an iOS form (a new trace, a new draft, a stored draft submitted again):
// the host's uploader with the trace's name as its text, no voice file and the new pictures
// (an array of local file paths, or null when none was ever added), to the service trace page
// with the function "servicetracker", the form's post values in their order; then the busy
// indicator. The form holds the uploader while the upload runs.
std::shared_ptr<ios::VMChatInputUploader> startIosTraceUpload(ios::VMViewController& screen,
                                                              ios::VMChatInputUploaderDelegate& delegate,
                                                              const std::string& name, const Json& pictures,
                                                              const std::vector<PostField>& fields);

// Its end, as the form's uploadFinished_boardId_pid_finished reads it: the busy indicator goes;
// a failed transfer, or a reply that is no response envelope, shows "网络信号较差提交失败，请重新
// 提交" and a refusal the page's message, the form staying as filled; a success closes the form
// and posts "companyservicetracker".
void finishIosTraceUpload(ios::VMViewController& screen, const ios::VMChatInputUploader& uploader, bool finished);

}  // namespace vm::common::servicetrace
