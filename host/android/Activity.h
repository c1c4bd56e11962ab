#pragma once

#include <memory>
#include <string>

#include "host/ui/Widget.h"

namespace vm::android {

class ColumnView;
class ImageTable;
class PluginScreen;
class DataUploader;
class Intent;

// The extra of a member-picker opening that names the members to start ticked: their user
// ids, each followed by ",".
inline constexpr const char* kSelectedUserListExtra = "selectedUserList";

struct DisplayMetrics {
    double density = 2;
};
struct Resources {
    DisplayMetrics metrics;
    const DisplayMetrics& getDisplayMetrics() const { return metrics; }
};

// The host application object: the coordinates of the last location fix, and the base address
// of the static map picture service (a setting; pictures are "staticimage?..." below it).
class HostApplication {
public:
    double getLatitude() const;
    double getLongitude() const;
    std::string getStaticMapBase() const;
};

class InputMethodManager {
public:
    // Puts the soft keyboard away.
    void hideSoftInputFromWindow();
};

// The plugin activity of one screen: the window that shows its column view.
class Activity : public ui::Widget {
public:
    explicit Activity(int pluginId);
    ~Activity() override;

    // Opens a plugin's screen above this one.
    void startFunctionActivity(int function, int pluginId, long long category, long long itemId);
    // 105: the member picker, mode 1 several members, 2 one; the result comes as command 690.
    // The extras may name the members to start ticked (kSelectedUserListExtra). Any other
    // function opens a plugin's screen above this one: (function, plugin id, category, item id),
    // as startFunctionActivity.
    void startFunctionActivityForResult(int function, int a, int b, int mode);
    void startFunctionActivityForResult(int function, int a, int b, int mode, const Intent& extras);
    Activity* getActivity() { return this; }
    void showProgress(const std::string& title, const std::string& text);
    void hideProgress();
    bool isProgressShown() const { return progress_; }
    const std::string& progressText() const { return progressText_; }
    void finish();
    bool isFinishing() const { return finishing_; }
    Resources getResources() const;
    double density() const;
    HostApplication& getApplication();
    InputMethodManager& getSystemService();
    void toast(const std::string& text, bool longDuration = false);

    // Picture services of the service trace screens.
    void doSelectImage();
    std::shared_ptr<ImageTable> createImageTable();
    std::shared_ptr<DataUploader> createDataUploader();

    // Host side.
    int pluginId() const { return pluginId_; }
    void setColumnView(const std::shared_ptr<ColumnView>& view);
    std::shared_ptr<ColumnView> columnView() const { return view_; }
    std::weak_ptr<void> token() const { return alive_; }
    // The plugin's screen that this activity shows: it lives as long as the activity.
    void keepScreen(std::shared_ptr<PluginScreen> screen) { screen_ = std::move(screen); }
    void endLife();
    void describe(std::vector<std::string>& props) const override;

private:
    int pluginId_;
    std::shared_ptr<ColumnView> view_;
    std::shared_ptr<PluginScreen> screen_;
    bool progress_ = false;
    std::string progressText_;
    bool finishing_ = false;
    std::shared_ptr<int> alive_;
    HostApplication app_;
    InputMethodManager ime_;
};

using ActivityPtr = std::shared_ptr<Activity>;

}  // namespace vm::android
