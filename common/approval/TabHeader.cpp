/*
 * Draws three equal tab panels above a list, each a centred run of four labels over an underline
 * picture. The constructor builds and lays out the panels and selects tab 0. A tap runs the
 * handler given for that panel; the list changes category when the handler calls choose.
 * showCounts writes new numbers and lays each tab out again, because the run's width depends on
 * its texts. Without a list the header is 320 wide, and choose and showCounts do nothing.
 */
#include "common/approval/TabHeader.h"

#include "common/ios/FormRows.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"

namespace vm::common::approval {

namespace {
const ios::Font kFont = ios::systemFontOfSize(15);

// The raw pointer returned relies on the panel keeping the label as its subview.
ios::Label* addLabel(ios::View& panel, const std::string& text) { return common::addLabel(panel, {}, text, kFont).get(); }
}  // namespace

TabHeader::TabHeader(ios::FunctionListController* list, TabTexts texts, ios::ImagePtr underline,
                     std::array<std::function<void()>, 3> onTap)
    : View(ios::Rect{0, 0, list ? list->vmViewWidth() : 320, kHeight}), list_(list), texts_(std::move(texts)) {
    setBackgroundColor(ios::colors::white());
    double w = frame().width / 3;
    for (int i = 0; i < 3; ++i) {
        auto panel = ios::View::create(ios::Rect{w * i, 0, w, kHeight});
        Tab& t = tabs_[static_cast<std::size_t>(i)];
        t.panel = panel.get();
        t.caption = addLabel(*panel, texts_.captions[static_cast<std::size_t>(i)]);
        t.open = addLabel(*panel, "(");
        t.count = addLabel(*panel, "");
        t.close = addLabel(*panel, ")");
        auto line = ios::ImageView::create();
        line->setImage(underline);
        t.underline = line.get();
        panel->addSubview(line);
        panel->addTapGesture(std::move(onTap[static_cast<std::size_t>(i)]));
        addSubview(panel);
        layoutTab(i);
    }
    select(0);
}

void TabHeader::layoutTab(int tab) {
    Tab& t = tabs_[static_cast<std::size_t>(tab)];
    double widths[4] = {ui::textWidth(t.caption->text(), kFont), ui::textWidth("(", kFont),
                        ui::textWidth(t.count->text(), kFont), ui::textWidth(")", kFont)};
    double total = widths[0] + widths[1] + widths[2] + widths[3];
    // Centres the four parts as one run: in a panel 120 wide with parts adding up to 60, the
    // caption starts at 30.
    double x = (t.panel->frame().width - total) / 2;
    ios::Label* parts[4] = {t.caption, t.open, t.count, t.close};
    for (int i = 0; i < 4; ++i) {
        parts[i]->setFrame(ios::Rect{x, 10, widths[i], 22});
        x += widths[i];
    }
    // Set after the loop, since it takes its left edge from the caption's new frame.
    t.underline->setFrame(ios::Rect{t.caption->frame().x, kHeight - 3, total, 3});
}

void TabHeader::select(int tab) {
    for (int i = 0; i < 3; ++i) {
        Tab& t = tabs_[static_cast<std::size_t>(i)];
        ios::Color c = ios::colorWithHexString(i == tab ? texts_.selected : texts_.other);
        for (ios::Label* part : {t.caption, t.open, t.count, t.close}) part->setTextColor(c);
        t.underline->setHidden(i != tab);
    }
}

void TabHeader::choose(int tab) {
    if (!list_) return;
    // The category is set before reloadData, so the new tab is already in place when the reload
    // starts.
    list_->setCategoryId(tab);
    select(tab);
    list_->reloadData(true);
}

void TabHeader::showCounts() {
    if (!list_) return;
    Json counts = ios::CompanyModel::sharedModel().getFunctionCategory_parentId(list_->functionName(), list_->categoryId());
    if (ios::isObjectNull(counts)) return;
    for (int i = 0; i < 3; ++i) {
        std::string n = ios::stringForKey(counts, texts_.countKeys[static_cast<std::size_t>(i)]);
        // The text has to change before layoutTab, which measures the count label's current text.
        tabs_[static_cast<std::size_t>(i)].count->setText(n.empty() ? "0" : n);
        layoutTab(i);
    }
}

}  // namespace vm::common::approval
