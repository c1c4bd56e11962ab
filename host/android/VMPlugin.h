#pragma once

#include <memory>
#include <string>

#include "host/android/APITask.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

// Defined once in every plugin module by its entry (common/PluginEntry.h): the module's id.
extern "C" int vm_this_plugin_id();

namespace vm::android {

namespace detail {
DrawablePtr pluginImageOf(int pluginId, const std::string& name);
}

// The host's widget factory and service makers for Android modules. Compiled into each
// plugin module, so pluginImage serves that plugin's own images.
struct VMPlugin {
    static FunctionListViewPtr createFunctionList() { return std::make_shared<FunctionListView>(); }
    static FunctionEmptyViewPtr createFunctionEmpty() { return std::make_shared<FunctionEmptyView>(); }
    static TextViewPtr createTextView() { return std::make_shared<TextView>(); }
    static EditTextPtr createEditText() { return std::make_shared<EditText>(); }
    static ButtonPtr createButton() { return std::make_shared<Button>(); }
    static ImageViewPtr createImageView() { return std::make_shared<ImageView>(); }
    static LinearLayoutPtr createLinearLayout() { return std::make_shared<LinearLayout>(); }
    static ScrollViewPtr createScrollView() { return std::make_shared<ScrollView>(); }
    static HorizontalScrollViewPtr createHorizontalScrollView() { return std::make_shared<HorizontalScrollView>(); }
    static RelativeLayoutPtr createRelativeLayout() { return std::make_shared<RelativeLayout>(); }
    static DatePickerPtr createDatePicker() { return std::make_shared<DatePicker>(); }
    static TimePickerPtr createTimePicker() { return std::make_shared<TimePicker>(); }
    // Layout parameters: MATCH_PARENT (-1) fill, WRAP_CONTENT (-2) wrap, else pixels.
    static LayoutParamsPtr createLinearLP(int width, int height) {
        return LayoutParams::make("linear", width, height);
    }
    static LayoutParamsPtr createRelativeLP(int width, int height) {
        return LayoutParams::make("relative", width, height);
    }
    static LayoutParamsPtr createTableViewLP(int width, int height) {
        return LayoutParams::make("table", width, height);
    }
    static void setValue(const LayoutParamsPtr& lp, const std::string& key, double value) {
        if (lp && key == "weight") lp->weight = value;
    }
    static AlertDialogBuilderPtr createAlertDialogBuilder() { return std::make_shared<AlertDialogBuilder>(); }
    // Shows a record value as the text of a text view (a JSON null as "null").
    static void setViewText(TextView& view, const std::string& text) { view.setText(text); }
    static void setViewText(const TextViewPtr& view, const std::string& text) {
        if (view) view->setText(text);
    }
    static APITaskPtr createAPITask() { return std::make_shared<APITask>(); }
    static DBUtilPtr createDBUtil() { return std::make_shared<DBUtil>(); }
    static LocationTaskPtr createLocationTask() { return std::make_shared<LocationTask>(); }
    static DrawablePtr pluginImage(const std::string& name) { return detail::pluginImageOf(vm_this_plugin_id(), name); }
};

// A short (or long) toast over the screen.
struct Toast {
    static void show(const std::string& text, bool longDuration = false);
};

}  // namespace vm::android
