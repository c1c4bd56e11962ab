/*
 * Builds the budget page once and then edits it in place. Add, save and delete go through one
 * panel, and openRow tells them which entry of rows_ is meant, -1 being a new item. Each change
 * first adjusts the total and then the row concerned. The sum is kept only in the total label's
 * text, so total() parses it back before each change. closePanel leaves openRow and the field
 * texts alone, which is why the handlers can close first and read them afterwards.
 */
#include "android/initplugin.h"

#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/projectapply/BudgetLists.h"
#include "host/android/ColumnView.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace projectapply = vm::common::projectapply;

namespace plugin_10045 {

namespace {
// setTotal puts this sign before the number and total() strips it again, so both have to use the
// same text.
const char* kCurrency = "￥";
// The dimmed ground around the item panel, found by this number.
constexpr int kDimTag = 4501;

// Adds a white, padded strip of full width to the parent before returning it, so callers only fill
// it. The height is passed on unchanged, so callers convert dp first.
LinearLayoutPtr line(Activity* act, LinearLayout& into, int orientation, int height) {
    auto l = common::linearLayout(orientation);
    l->setGravity(gravity::CENTER_VERTICAL);
    l->setBackgroundColor(0xFFFFFFFFu);
    int pad = common::getDpValue(act, 10);
    l->setPadding(pad, 0, pad, 0);
    into.addView(l, VMPlugin::createLinearLP(MATCH_PARENT, height));
    return l;
}

TextViewPtr text(LinearLayout& into, const std::string& value, const LayoutParamsPtr& lp) {
    auto t = VMPlugin::createTextView();
    t->setText(value);
    t->setTextSize(16);
    into.addView(t, lp);
    return t;
}

}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    // Kept because addRow needs the activity again for each row it builds later.
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName(common::server::kProjectApplication);
    view->getTitleBar()->title()->setText("项目预算");

    // The page, and over it the item panel on a dimmed ground.
    auto frame = std::make_shared<FrameLayout>();
    view->getContentView()->addView(frame, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto scroll = VMPlugin::createScrollView();
    frame->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto page = common::linearLayout(LinearLayout::VERTICAL);
    page->setBackgroundColor(0xFFEEEEEEu);
    scroll->addView(page, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    int rowHeight = common::getDpValue(act, 45);
    auto totalRow = line(act, *page, LinearLayout::HORIZONTAL, rowHeight);
    text(*totalRow, "预算总额：", VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    // The starting text is also the starting value: total() reads this "0" when the first item is
    // saved.
    total_ = text(*totalRow, std::string(kCurrency) + "0", common::weighted());

    items_ = common::linearLayout(LinearLayout::VERTICAL);
    page->addView(items_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    auto addRow = line(act, *page, LinearLayout::HORIZONTAL, rowHeight);
    auto plus = VMPlugin::createImageView();
    plus->setImageDrawable(VMPlugin::pluginImage("newAddImg.png"));
    int side = common::getDpValue(act, 20);
    addRow->addView(plus, VMPlugin::createLinearLP(side, side));
    text(*addRow, "新建预算项目", common::weighted());
    common::onClick(*addRow, [this] { openPanel(-1); });

    // The overlay is added to the frame after the scrolling page, so it covers the page while
    // visible.
    overlay_ = common::linearLayout(LinearLayout::VERTICAL);
    overlay_->setVisibility(GONE);
    auto dim = VMPlugin::createLinearLayout();
    dim->setBackgroundColor(0x80000000u);
    dim->tag = kDimTag;
    common::onClick(*dim, [this] { closePanel(); });
    // The weight gives the dimmed ground the height that the panel leaves over, which keeps the
    // panel at the bottom; the full width is set separately.
    auto dimLp = common::weighted(0);
    dimLp->width = MATCH_PARENT;
    overlay_->addView(dim, dimLp);
    auto panel = common::linearLayout(LinearLayout::VERTICAL);
    panel->setBackgroundColor(0xFFFFFFFFu);
    // The empty handler makes the panel take taps itself. Without it, a tap between the fields
    // would fall through to the page underneath.
    common::onClick(*panel, [] {});
    struct Field {
        const char* caption;
        // The member that receives the input created by the loop below, so the handlers can read
        // it later.
        EditTextPtr* field;
    } fields[] = {{"预算类别：", &name_}, {"预算金额：", &amount_}, {"说明：", &description_}};
    for (auto& f : fields) {
        auto row = line(act, *panel, LinearLayout::HORIZONTAL, rowHeight);
        text(*row, f.caption, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
        auto e = VMPlugin::createEditText();
        e->setTextSize(16);
        row->addView(e, common::weighted());
        *f.field = e;
    }
    auto buttons = line(act, *panel, LinearLayout::HORIZONTAL, common::getDpValue(act, 50));
    auto save = VMPlugin::createButton();
    save->setText("保存");
    common::onClick(*save, [this] { onSaveClick(); });
    buttons->addView(save, common::weighted());
    giveUp_ = VMPlugin::createButton();
    giveUp_->setText("放弃");
    common::onClick(*giveUp_, [this] { closePanel(); });
    buttons->addView(giveUp_, common::weighted());
    delete_ = VMPlugin::createButton();
    delete_->setText("删除");
    delete_->setTextColor(0xFFFF0000u);
    common::onClick(*delete_, [this] { onDeleteClick(); });
    buttons->addView(delete_, common::weighted());
    overlay_->addView(panel, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    frame->addView(overlay_, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    return view;
}

// Turns the label back into a number; a text that readAmount can't read counts as 0.
double InitPlugin::total() const {
    std::string t = total_->getText();
    // Removes the sign only at the start of the text. The size is counted in bytes, so a sign of
    // several bytes goes as a whole.
    if (t.rfind(kCurrency, 0) == 0) t = t.substr(std::string(kCurrency).size());
    return projectapply::readAmount(t).value_or(0);
}

void InitPlugin::setTotal(double value) { total_->setText(kCurrency + projectapply::totalText(value)); }

void InitPlugin::openPanel(int rowId) {
    // Row ids start at 0, so -1 finds nothing, and any id without a row also opens the panel for a
    // new item.
    auto it = rows_.find(rowId);
    openRow = it == rows_.end() ? -1 : rowId;
    name_->setText(openRow < 0 ? "" : it->second.nameText);
    amount_->setText(openRow < 0 ? "" : it->second.amountText);
    description_->setText(openRow < 0 ? "" : it->second.description);
    // Remembered so that saving can take the old amount out of the total before adding the new
    // one.
    oldAmount = openRow < 0 ? "" : it->second.amountText;
    // A new item can be given up but not deleted, an existing one the reverse. An existing item is
    // left unchanged by tapping the dimmed ground.
    giveUp_->setVisibility(openRow < 0 ? VISIBLE : GONE);
    delete_->setVisibility(openRow < 0 ? GONE : VISIBLE);
    overlay_->setVisibility(VISIBLE);
}

void InitPlugin::closePanel() {
    overlay_->setVisibility(GONE);
    for (auto* f : {name_.get(), amount_.get(), description_.get()}) f->clearFocus();
}

void InitPlugin::onSaveClick() {
    // The first failed check gives the message, and the panel stays open with its texts. The empty
    // amount is tested before the unreadable one so that it gets its own message.
    const char* failure = nullptr;
    std::optional<double> amount = projectapply::readAmount(amount_->getText());
    if (name_->getText().empty()) failure = "预算类别不能为空！";
    else if (amount_->getText().empty()) failure = "预算金额不能为空！";
    else if (!amount) failure = "输入格式错误！";
    if (failure) {
        common::toast(failure);
        return;
    }
    closePanel();
    // No row for openRow means a new item: its amount is added to the total and a row is appended.
    auto it = rows_.find(openRow);
    if (it == rows_.end()) {
        setTotal(total() + *amount);
        addRow(name_->getText(), amount_->getText(), description_->getText());
        return;
    }
    // Swaps the old amount for the new one: with a total of 300, an old amount of 100 and a new
    // one of 150, the label becomes 350.
    setTotal(total() - projectapply::readAmount(oldAmount).value_or(0) + *amount);
    it->second.nameText = name_->getText();
    it->second.amountText = amount_->getText();
    it->second.description = description_->getText();
    showRow(it->second);
}

void InitPlugin::onDeleteClick() {
    closePanel();
    auto it = rows_.find(openRow);
    // A new item has no row yet, so there is nothing to take away.
    if (it == rows_.end()) return;
    // The amount must be read before the erase below, which destroys the row and invalidates the
    // iterator.
    setTotal(total() - projectapply::readAmount(it->second.amountText).value_or(0));
    it->second.view->removeFromParent();
    rows_.erase(it);
    openRow = -1;
}

void InitPlugin::addRow(const std::string& name, const std::string& amount, const std::string& description) {
    // Ids count up and are not reused after a delete, so the id held by a row's click handler
    // can't come to mean another item.
    int id = nextId_++;
    Row row;
    row.view = line(act_, *items_, LinearLayout::HORIZONTAL, common::getDpValue(act_, 45));
    row.name = text(*row.view, "", VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    row.amount = text(*row.view, "", common::weighted());
    row.amount->setGravity(gravity::RIGHT);
    auto chevron = VMPlugin::createImageView();
    chevron->setImageDrawable(VMPlugin::pluginImage("rightImg.png"));
    row.view->addView(chevron, VMPlugin::createLinearLP(common::getDpValue(act_, 8), common::getDpValue(act_, 14)));
    row.view->setTag(vm::Json(id));
    common::onClick(*row.view, [this, id] { openPanel(id); });
    row.nameText = name;
    row.amountText = amount;
    row.description = description;
    showRow(row);
    // The map's copy refers to the same views, so a later showRow on it changes what is on screen.
    rows_[id] = row;
}

// Puts the stored texts into the row's labels, the amount as it was typed. Call it after changing
// a stored text, since nothing else refreshes the row.
void InitPlugin::showRow(Row& row) {
    row.name->setText(row.nameText + "：");
    row.amount->setText(kCurrency + row.amountText);
}

}  // namespace plugin_10045
