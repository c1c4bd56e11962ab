#pragma once

#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"

namespace plugin_10047 {

// One project's progress events: a row per event with its milestone mark, subject, date,
// person in charge, praise control and message count. A tap on the praise control praises
// the event or withdraws the praise; a tap elsewhere opens the event; while the project is open
// the add button opens the new event form.
class CompanyProjectTrackingListView : public vm::ios::FunctionListController {
public:
    void init() override;
    void setTransmitId(const vm::Json& value) override;
    void setIsEnd(const vm::Json& value) override;
    void viewDidLoad() override;
    double commonListHeightForRow(int rowIndex) override;
    void commonListSetContentAtIndex_itemIndex(const vm::ios::ViewPtr& rowView, int rowIndex) override;
    void commonListItemSelected(long long itemId) override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void newEventAdded();
    void onAddProjectEvent();
    void onAddPraiseClicked(long long itemId);
    void onCancelPraiseClicked(long long itemId);

    // The project whose events are listed, and its closed flag as the hub handed it over.
    long long projectId = 0;
    vm::Json isEnd;

private:
    void sendPraise(long long itemId, const char* opinion);
    void buildRow(vm::ios::View& rowView);

    vm::ios::ImagePtr praiseImage_, unPraiseImage_, contentImage_, mainImage_;
};

}  // namespace plugin_10047
