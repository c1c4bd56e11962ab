/*
 * Finds the record behind a tapped list row and opens its detail page with a small column record
 * and a title made from that row and the signed-in user. The item id and the tab do not depend on
 * the lookup, which supplies only the category and the title's data.
 */
#include "common/approval/IosRowOpening.h"

#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"

namespace vm::common::approval {

Json rowOfItem(const ios::FunctionListController& list, long long itemId) {
    Json row = ios::CompanyModel::sharedModel().getFunctionItemForId_categoryId_itemId(list.functionName(),
                                                                                      list.categoryId(), itemId);
    if (!ios::isObjectNull(row)) return row;
    // Without a cached record the rows on display are searched in order, and the first one with a
    // matching id wins.
    for (int i = 0; i < list.numberOfRows(); ++i) {
        Json shown = list.getDataAtIndex(i);
        if (ios::integerForKey(shown, "id") == itemId) return shown;
    }
    return nullptr;
}

void openRowDetail(ios::FunctionListController& list, long long itemId, int detailPlugin, const DetailTitles& titles) {
    Json row = rowOfItem(list, itemId);
    Json column{{"functionExt", detailPlugin},
                {"function", 0},
                {"contentId", itemId},
                {"category", ios::integerForKey(row, "category")},
                {"pcatid", list.categoryId()}};
    Json login = ios::CompanyModel::sharedModel().getLoginInfo();
    list.doVelmorController_columnJSON_titleText(0, column,
                                                 iosDetailTitle(row, ios::objectForKey(login, "userid"), titles));
}

}  // namespace vm::common::approval
