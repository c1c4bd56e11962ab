/*
 * Builds the Android list screen: it sets up a function list view and gives it callbacks for the
 * add button, the rows and incoming commands. Binding a row stores its data in the holder, and a
 * click reads the id back from there to open the record.
 */
#include "android/initplugin.h"

#include "host/android/Commands.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;

namespace frame_list {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    // Raised before the title's tag is set, so the first opening shows 1. The count outlives this
    // screen because it belongs to the module.
    ++module_.openings;
    auto view = VMPlugin::createFunctionList();
    view->setFunctionName("framelist");
    view->setCategoryId(0);
    view->getListView()->setListMode(0);
    view->getTitleBar()->title()->setText("框架列表");
    view->getTitleBar()->title()->setTag(vm::Json(module_.openings));
    view->getTitleBar()->right()->setVisibility(VISIBLE);
    view->getTitleBar()->setRightAsAdd();
    view->getTitleBar()->right()->setOnClickListener(
        delegateUtil::createOnClick({[act] { act->startFunctionActivity(0, 10010, 1, 0); }}));
    // The view holds the filter, so the filter captures a plain pointer; an owning one would keep
    // the view alive through itself.
    FunctionListView* raw = view.get();
    view->getListView()->setDelegate(delegateUtil::createFunctionListDelegate({
        [](JSONObject& js, RowHolder& holder) {
            // A reused holder already has its text view, so one is created just for an empty
            // holder and index 0 is valid afterwards.
            if (holder.getObjects().isEmpty()) {
                auto text = VMPlugin::createTextView();
                holder.getLayout()->addView(text);
                holder.getObjects().add(text);
            }
            holder.getObjects().getAs<TextView>(0)->setText(js.getString("title"));
            holder.setItemData(js);
        },
        [act](RowHolder& holder) {
            long long id = holder.getItemData().getLong("id");
            // Done before the opening, so the stored copy is gone when the detail screen starts.
            VMPlugin::createDBUtil()->deleteFunctionItemDetail("framelist", id);
            act->startFunctionActivity(0, 10010, 1, id);
        },
    }));
    view->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [raw](int cmd, const CommandParam&, const Intent*) {
            if (cmd == command::kRefresh) raw->reloadData(true);
            return 0;
        },
        [raw](JSONObject& js) {
            raw->getTitleBar()->title()->setText("框架列表 " + js.getString("setTotal"));
            return 0;
        },
    }));
    return view;
}

}  // namespace frame_list
