/*
 * Models an Android activity as a widget that hosts one column view with its title bar, and passes
 * screen starts, pictures, toasts and closing on to the platform or the host's services. Its
 * working life runs from setColumnView, which puts the view into the tree, to endLife, which drops
 * the life token and clears the handlers. finish itself tears nothing down; it asks the platform
 * to close the screen.
 */
#include "host/android/Activity.h"

#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/Commands.h"
#include "host/android/ImageTable.h"
#include "host/android/Platform.h"
#include "host/sim/Services.h"
#include "host/ui/PrintedText.h"

namespace vm::android {

double HostApplication::getLatitude() const { return Platform::current().lastLatitude(); }
double HostApplication::getLongitude() const { return Platform::current().lastLongitude(); }
std::string HostApplication::getStaticMapBase() const { return sim::Services::current().settings().mapBase; }

void InputMethodManager::hideSoftInputFromWindow() { ui::setFocusedWidget(nullptr); }

// The 0 in alive_ carries no meaning: what counts is whether the object still exists, which weak
// references to it can test.
Activity::Activity(int pluginId) : ui::Widget("Activity"), pluginId_(pluginId), alive_(std::make_shared<int>(0)) {}

Activity::~Activity() = default;

void Activity::startFunctionActivity(int function, int pluginId, long long category, long long itemId) {
    Platform::current().startFunctionActivity(this, function, pluginId, category, itemId);
}

// For the member picker a and b are unused. For another function they are the plugin id and
// category, and mode travels in the item id's place.
void Activity::startFunctionActivityForResult(int function, int a, int b, int mode) {
    if (function == kMemberPickerFunction) {
        Platform::current().startAndroidMemberPicker(this, function, mode, "");
        return;
    }
    // Another plugin's screen: function, plugin id, category and item id as startFunctionActivity
    // takes them; its result is the opener's to wait for.
    Platform::current().startFunctionActivity(this, function, a, b, mode);
}

// Goes to the member picker whatever the function is, with the selected users taken from extras;
// the two unnamed numbers are ignored.
void Activity::startFunctionActivityForResult(int function, int, int, int mode, const Intent& extras) {
    Platform::current().startAndroidMemberPicker(this, function, mode, extras.getStringExtra(kSelectedUserListExtra));
}

void Activity::showProgress(const std::string& title, const std::string& text) {
    progress_ = true;
    // Title "Send" with text "wait" gives "Send: wait"; without a title it is just "wait".
    progressText_ = title.empty() ? text : title + ": " + text;
}

void Activity::hideProgress() {
    progress_ = false;
    progressText_.clear();
}

void Activity::finish() {
    // endLife sets finishing_, so a call after it no longer reaches the platform.
    if (finishing_) return;
    Platform::current().finishActivity(this);
}

Resources Activity::getResources() const {
    Resources r;
    r.metrics.density = density();
    return r;
}

double Activity::density() const { return sim::Services::current().settings().density; }

HostApplication& Activity::getApplication() { return app_; }

InputMethodManager& Activity::getSystemService() { return ime_; }

void Activity::toast(const std::string& text, bool longDuration) { sim::Services::current().toast(text, longDuration); }

void Activity::doSelectImage() { Platform::current().requestPicture(this); }

std::shared_ptr<ImageTable> Activity::createImageTable() { return std::make_shared<ImageTable>(this); }

std::shared_ptr<DataUploader> Activity::createDataUploader() { return std::make_shared<DataUploader>(this); }

void Activity::setColumnView(const std::shared_ptr<ColumnView>& view) {
    // Removes the former view and title bar first; a null view then leaves the activity without
    // children.
    removeAllChildren();
    view_ = view;
    if (!view_) return;
    // Tasks take their life token through this context, so it must be set before a task is given
    // the view.
    view_->setContext(this);
    addChild(view_->getTitleBar());
    addChild(view_);
}

void Activity::endLife() {
    finishing_ = true;
    progress_ = false;
    // Expires the weak references to the token, so a task reply that arrives later leaves the view
    // alone.
    alive_.reset();
    ui::clearFocusWithin(this);
    clearHandlersInTree();
    if (view_) {
        if (auto f = view_->commandFilter()) f->clear();
    }
}

void Activity::describe(std::vector<std::string>& props) const {
    ui::Widget::describe(props);
    props.push_back("plugin=" + std::to_string(pluginId_));
    if (progress_) props.push_back("progress=" + ui::quoteText(progressText_));
}

}  // namespace vm::android
