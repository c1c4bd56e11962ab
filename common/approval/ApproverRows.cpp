/*
 * Keeps an approver chain as parallel id and name lists and draws it as tagged rows in a container
 * view. Loading, adding and removing change only the lists; the screen follows when
 * rebuildApproverListView runs, which needs place() to have set the container first. Delete marks
 * report a position back through a callback, and the caller decides what to remove. Several
 * closures hold this object's address, so it must stay in place as long as the rows or tests are
 * used.
 */
#include "common/approval/ApproverRows.h"

#include <algorithm>

#include "common/IdList.h"
#include "host/ios/Button.h"
#include "host/ios/Label.h"

namespace vm::common::approval {

void ApproverRows::place(ios::View* container, double top) {
    container_ = container;
    top_ = top;
}

void ApproverRows::load(const Json& ids, const Json& names) {
    approverIdTab = split_strName_strChar(ids, ",");
    approverNameTab = split_strName_strChar(names, ",");
}

std::string ApproverRows::approverIds() const { return joinIdList(approverIdTab); }

bool ApproverRows::holds(const std::string& userId) const {
    return std::find(approverIdTab.begin(), approverIdTab.end(), userId) != approverIdTab.end();
}

PickTests ApproverRows::pickTests(const std::string& self, const std::string& proposer) const {
    // The two ids are copied because the tests outlive this call; inChain reads the live list, so
    // later additions count too.
    return {.isSelf = [self](const std::string& id) { return id == self; },
            .isProposer = [proposer](const std::string& id) { return !proposer.empty() && id == proposer; },
            .inChain = [this](const std::string& id) { return holds(id); }};
}

std::optional<std::string> ApproverRows::add(const std::string& userId, const std::string& nickName,
                                             const std::vector<PickRule>& rules) {
    // Checked before either list is touched; the two appends below then keep id and name at the
    // same index.
    if (auto refusal = firstRefusalByRule({userId}, rules)) return refusal;
    approverIdTab.push_back(userId);
    approverNameTab.push_back(nickName);
    return std::nullopt;
}

std::optional<std::string> ApproverRows::add(const std::string& userId, const std::string& nickName,
                                             const ChainRuleTexts& texts, const std::string& self) {
    return add(userId, nickName,
               chainRules(texts, {.isSelf = [&](const std::string& id) { return id == self; },
                                  .inChain = [this](const std::string& id) { return holds(id); }}));
}

void ApproverRows::removeAt(int position) {
    if (position < 1) return;
    auto i = static_cast<std::size_t>(position - 1);
    // Each list is checked against its own size, since a record may hold fewer names than ids.
    if (i < approverIdTab.size()) approverIdTab.erase(approverIdTab.begin() + static_cast<long>(i));
    if (i < approverNameTab.size()) approverNameTab.erase(approverNameTab.begin() + static_cast<long>(i));
}

void ApproverRows::deleteOnlyAdditions(const Json& recordIds, bool allowed) {
    auto stored = split_strName_strChar(recordIds, ",");
    deletable = [this, stored, allowed](int position) {
        auto i = static_cast<std::size_t>(position - 1);
        // With stored ids 5,7 and a chain 5,7,9, rows 1 and 2 match their stored id and get no
        // mark; row 3 lies past the stored list and gets one.
        return allowed && (i >= stored.size() || i >= approverIdTab.size() || approverIdTab[i] != stored[i]);
    };
}

void ApproverRows::rebuildApproverListView() {
    if (container_) {
        // Finds old rows by tag rather than by cc, so it works after the lists have changed. Row
        // tags must stay consecutive, as the first gap ends the search.
        for (int i = 1; i <= 1000; ++i) {
            ios::View* row = container_->viewWithTag(look_.rowTagBase + i);
            if (!row) break;
            row->removeFromParent();
        }
    }
    // Updated even without a container, because bottom() depends on it: top 100, step 49 and three
    // rows give 247.
    cc = static_cast<int>(approverIdTab.size());
    for (int i = 1; i <= cc; ++i) showApproverLabel(i);
}

void ApproverRows::showApproverLabel(int position) {
    if (!container_ || position < 1) return;
    const double h = look_.rowHeight;
    // With the default step 49 and height 50, neighbouring rows overlap by one point, so their
    // borders fall together.
    auto row = ios::View::create(ios::Rect{look_.x, top_ + look_.step * (position - 1), look_.width, h});
    row->setTag(look_.rowTagBase + position);
    row->setBackgroundColor(ios::colors::white());
    row->setBorder(0.5, ios::colorWithHexString("DDDDDD"));
    if (look_.cornerRadius > 0) row->setCornerRadius(look_.cornerRadius);
    double nameX = 10;
    if (!look_.caption.empty()) {
        auto caption = ios::Label::create(ios::Rect{10, 0, 80, h});
        caption->setText(look_.caption);
        caption->setFont(ios::systemFontOfSize(15));
        caption->setTextColor(ios::colors::gray());
        row->addSubview(caption);
        nameX = 90;
    }
    auto i = static_cast<std::size_t>(position - 1);
    // The last 50 points stay free for the delete mark: width 320 with a caption leaves 320 - 90 -
    // 50 = 180 for the name.
    auto name = ios::Label::create(ios::Rect{nameX, 0, look_.width - nameX - 50, h});
    name->setText(look_.namePrefix + (i < approverNameTab.size() ? approverNameTab[i] : std::string()));
    name->setFont(ios::systemFontOfSize(15));
    row->addSubview(name);
    if (!deletable || deletable(position)) {
        // The position is fixed when the row is drawn, so rows must be rebuilt after a removal or
        // later taps would name the wrong approver. The callback itself is looked up at the tap
        // and may be set after drawing.
        auto onDelete = [this, position] {
            if (onDeleteApproverTapClicked) onDeleteApproverTapClicked(position);
        };
        if (!look_.deleteText.empty()) {
            auto mark = ios::Label::create(ios::Rect{look_.width - 50, 0, 40, h});
            mark->setText(look_.deleteText);
            mark->setFont(ios::systemFontOfSize(15));
            mark->setTextAlignment(ios::TextAlignment::Right);
            mark->setTag(look_.deleteTagBase + position);
            mark->addTapGesture(onDelete);
            row->addSubview(mark);
        } else {
            auto mark = ios::Button::create(ios::Rect{look_.width - 40, (h - 26) / 2, 26, 26});
            mark->setImage(look_.deleteImage);
            mark->setTag(look_.deleteTagBase + position);
            mark->addTarget(onDelete);
            row->addSubview(mark);
        }
    }
    container_->addSubview(row);
}

}  // namespace vm::common::approval
