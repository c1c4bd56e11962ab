#include "common/android/FormRows.h"

#include "host/android/VMPlugin.h"

namespace vm::common {

using namespace android;

LinearLayoutPtr linearLayout(int orientation) {
    auto l = VMPlugin::createLinearLayout();
    l->setOrientation(orientation);
    return l;
}

LinearLayoutPtr linearLayout(int orientation, int width, int height) {
    auto l = linearLayout(orientation);
    l->setLayoutParams(VMPlugin::createLinearLP(width, height));
    return l;
}

LayoutParamsPtr weighted(int height, double weight) {
    auto lp = VMPlugin::createLinearLP(0, height);
    VMPlugin::setValue(lp, "weight", weight);
    return lp;
}

TextViewPtr sizedText(double size) {
    auto t = VMPlugin::createTextView();
    t->setTextSize(size);
    return t;
}

APITaskPtr newItemTask(const std::string& function, const std::string& action, TaskLead lead) {
    auto db = VMPlugin::createDBUtil();
    auto task = VMPlugin::createAPITask();
    task->setCompanyId(db->getCompanyId());
    task->setAction(action);
    switch (lead) {
        case TaskLead::FunctionFirst:
            task->addPostParam("func", function);
            task->addPostParam("ticket", db->checkTicket());
            break;
        case TaskLead::TicketFirst:
            task->addPostParam("ticket", db->checkTicket());
            task->addPostParam("func", function);
            break;
        case TaskLead::FunctionOnly:
            task->addPostParam("func", function);
            break;
    }
    return task;
}

}  // namespace vm::common
