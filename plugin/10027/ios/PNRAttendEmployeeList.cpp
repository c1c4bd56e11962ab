/*
 * Lists one employee's attendance records on iOS. The opening column supplies the user id and
 * type, which setParams turns into the load parameters that every load then reuses; a load is
 * started each time the page appears. Rows are built once and refilled on reuse, and a tap opens
 * the record's detail under a title that depends on whose record it is.
 */
#include "ios/PNRAttendEmployeeList.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/attendance/AttendanceCodes.h"
#include "common/attendance/IosRecordRow.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;
namespace attendance = vm::common::attendance;

namespace plugin_10027 {

void PNRAttendEmployeeList::init() {
    FunctionListController::init();
    setFunctionName(common::server::kAttendance);
    setFilterStyle(-1);
    setListMode(0);
}

void PNRAttendEmployeeList::setParams(const vm::Json& column) {
    FunctionListController::setParams(column);
    // The user id goes into the load as a whole number, the type percent-encoded.
    moreParams = "&userid=" + std::to_string(integerForKey(column, "userid")) + "&type=" +
                 common::percentEncode(stringForKey(column, "type"));
}

void PNRAttendEmployeeList::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    const vm::Json& record = getDataAtIndex(rowIndex);
    // A reused row already has its timeline and labels, so just the filling below is repeated.
    if (!attendance::hasIosRecordRow(*rowView)) {
        // The two images are fetched at the first row built and then shared by later rows.
        if (!grayImage_) grayImage_ = VMPlugin::pluginImage("gray.png");
        if (!normalImage_) normalImage_ = VMPlugin::pluginImage("normal.png");
        attendance::buildIosTimeline(*rowView, grayImage_);
        attendance::buildIosRecordRow(*rowView, VMPlugin::pluginImage("message.png"), 0);
    }
    attendance::fillIosRecordRow(*rowView, record, colorWithHexString(attendance::kLightGrey));
    attendance::setIosStatusImage(*rowView, record, normalImage_);
    rowView->setTag(static_cast<int>(integerForKey(record, "id")));
}

void PNRAttendEmployeeList::commonListItemSelected(long long itemId) {
    auto& model = CompanyModel::sharedModel();
    // The tap delivers an id and no row index, so the record is looked up by function, category
    // and id.
    vm::Json row = model.getFunctionItemForId_categoryId_itemId(functionName(), categoryId(), itemId);
    std::string me = stringForKey(model.getLoginInfo(), "userid");
    // With "7" logged in, a row whose "userId" is "7" gets the title for one's own records; a row
    // of "8" gets that user's name in front.
    std::string title = stringForKey(row, "userId") == me ? "我的考勤记录" : stringForKey(row, "username") + "的考勤记录";
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", common::fn::kAttendanceDetail}, {"function", 0}, {"contentId", itemId}}, title);
}

}  // namespace plugin_10027
