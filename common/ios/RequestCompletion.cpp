/*
 * Sends a screen's form request and settles its outcome. sendItemRequest starts the transfer and
 * names the selector that will receive the end of it; the screen passes that end to
 * finishItemRequest, which leaves the judging of the reply text to finishReply. closeAndNotify is
 * a ready step for the onSuccess callback.
 */
#include "common/ios/RequestCompletion.h"

#include "common/ItemRequests.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/VMPlugin.h"

namespace vm::common {

bool finishItemRequest(ios::VMViewController& screen, bool finished, const ios::FormRequest& request,
                       const std::string& failureText, const std::function<void()>& onSuccess) {
    return finishReply(screen, finished, request.responseString(), failureText, onSuccess);
}

bool finishReply(ios::VMViewController& screen, bool finished, const std::string& reply,
                 const std::string& failureText, const std::function<void()>& onSuccess) {
    // The tests below return early, so the indicator has to go before the first of them.
    screen.hideProgress();
    if (!finished) {
        screen.showAlert_alertText(kNoticeTitle, failureText);
        return false;
    }
    Envelope e = readEnvelope(reply);
    if (!e.valid) {
        screen.showAlert_alertText(kNoticeTitle, failureText);
        return false;
    }
    if (e.refused) {
        screen.showAlert_alertText(kNoticeTitle, e.message);
        return false;
    }
    // An empty function is accepted; the reply then just counts as a success.
    if (onSuccess) onSuccess();
    return true;
}

void closeAndNotify(const std::string& notification) {
    ios::CompanyModel::getVelmorApp().navPopViewController();
    if (!notification.empty()) ios::NotificationCenter::defaultCenter().postNotificationName(notification);
}

ios::FormRequestPtr sendItemRequest(ios::VMViewController& screen, const std::string& action, const std::string& query,
                                    const std::vector<PostField>& fields, bool showProgress) {
    auto request = screen.initRequest_target_action(ios::VMPlugin::pluginUrl_params(action, query), &screen,
                                                    "confirmRequestFinished:request:");
    // The fields have to be in place before the start, because the request body is made from them.
    for (auto& f : fields) request->addPostValue_forKey(f.value, f.key);
    request->startAsynchronous();
    if (showProgress) screen.showProgress();
    return request;
}

}  // namespace vm::common
