#pragma once

#include <string>
#include <vector>

#include "host/ios/View.h"

namespace vm::ios {

// A picker wheel. The data source and delegate answers are virtual methods, so that a
// plugin's picker class is its own data source and delegate.
class PickerView : public View {
public:
    PickerView() : View("PickerView", Rect{}) {}
    explicit PickerView(Rect frame) : View("PickerView", frame) {}

    virtual int numberOfComponentsInPickerView() { return 1; }
    virtual int numberOfRowsInComponent(int component) { (void)component; return 0; }
    virtual std::string titleForRow_forComponent(int row, int component) { (void)row; (void)component; return {}; }
    virtual double widthForComponent(int component) { (void)component; return frame().width; }
    virtual double rowHeightForComponent(int component) { (void)component; return 44; }
    // Called when the user turns the wheel to a row.
    virtual void didSelectRow_inComponent(int row, int component) { (void)row; (void)component; }

    void selectRow_inComponent_animated(int row, int component, bool animated);
    int selectedRowInComponent(int component) const;
    void setShowsSelectionIndicator(bool on) { indicator_ = on; }
    bool showsSelectionIndicator() const { return indicator_; }

    // What the user does: turns component 0 to the row, then the delegate is told.
    void turnTo(int row);

    void describe(std::vector<std::string>& props) const override;

private:
    std::vector<int> selected_;
    bool indicator_ = false;
};

}  // namespace vm::ios
