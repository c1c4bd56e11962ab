#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/approval/PickRules.h"
#include "host/ios/View.h"
#include "host/sim/Json.h"

namespace vm::common::approval {

// How an iOS screen draws its approver member rows: each row a bordered white panel one form
// row high, with the grey caption, the approver's name and, where the screen allows it, the
// delete mark. Row i stands `step` points below row i - 1.
struct ApproverRowLook {
    std::string caption;         // the leave forms' "审 批 人  "
    ios::ImagePtr deleteImage;   // the plugin's "img_delete.png"
    double x = 0;
    double width = 320;
    double rowHeight = 50;
    double step = 49;
    int rowTagBase = 3000;       // row i carries the tag rowTagBase + i
    int deleteTagBase = 0;       // its delete mark carries deleteTagBase + i
    // The general application form's rows: no caption (an empty one), the name after this
    // prefix ("  "), rounded corners, and a label of the delete text ("删除") at the right end
    // in place of the picture.
    std::string namePrefix = {};
    double cornerRadius = 0;
    std::string deleteText = {};
};

// The approver chain of an iOS approval screen (new forms, draft pages, the approver's
// additions on a detail) and its member rows: the ids and names in approval order, the row
// count `cc` of the last rebuild, and the chain text posted as "approverID".
//
// A sibling screen keeps one, sets its look (the leave form's: {"审 批 人  ", its
// "img_delete.png", 0, the view width, 50, 49}) and where the rows stand (place), loads it
// from a record (load), adds a pick with the rules of PickRules (add) and rebuilds the rows
// after every change, moving what follows to bottom().
class ApproverRows {
public:
    std::vector<std::string> approverIdTab;
    std::vector<std::string> approverNameTab;
    int cc = 0;

    void setLook(ApproverRowLook look) { look_ = std::move(look); }
    const ApproverRowLook& look() const { return look_; }
    // Where the rows stand: the view that holds them and the top of row 1.
    void place(ios::View* container, double top);
    double top() const { return top_; }
    // The y below the last row of the last rebuild (the top when there is none).
    double bottom() const { return top_ + look_.step * cc; }

    // Both lists from a record's id list and name list: split at commas with empty pieces
    // dropped; a missing or null value gives an empty list.
    void load(const Json& ids, const Json& names);
    // Every id of the chain followed by a comma; the empty text for none.
    std::string approverIds() const;
    // Whether the chain holds the id.
    bool holds(const std::string& userId) const;
    // The tests of a pick on a detail (a draft page, an approver's additions): the signed-in
    // user, the request's proposer (nobody when empty), and a member already in the chain as it
    // stands, the record's approvers and those added on the screen alike.
    PickTests pickTests(const std::string& self, const std::string& proposer) const;

    // One pick of the single-choice member picker: the rules are tested in their order on the
    // picked id against the chain as it stands; the first that refuses is returned and the
    // chain stays as it was. Otherwise the member is appended (the caller then rebuilds).
    std::optional<std::string> add(const std::string& userId, const std::string& nickName,
                                   const std::vector<PickRule>& rules);
    // The same with the feature's chain rules of a new form: oneself (the login user id) and a
    // member already in the chain.
    std::optional<std::string> add(const std::string& userId, const std::string& nickName,
                                   const ChainRuleTexts& texts, const std::string& self);
    // Removes position i (from 1) from both lists; positions outside the chain change nothing.
    void removeAt(int position);

    // Removes the rows of the earlier build (row 1, row 2 ... up to the first missing one, at
    // most 1000), sets cc to the number of ids and draws rows 1 to cc.
    void rebuildApproverListView();
    // Draws row i (from 1): the caption, name i (empty when the name list has no entry i) and,
    // when deletable(i) holds, the delete mark, whose tap calls onDeleteApproverTapClicked(i).
    void showApproverLabel(int position);

    // Whether row i carries the delete mark; unset: every row does.
    std::function<bool(int position)> deletable;
    // Sets deletable for an approver's additions on a detail: where allowed, only the rows of
    // approvers added on the screen carry the mark, those whose id is not the record's own at
    // that position (its id list, empty pieces dropped); elsewhere none.
    void deleteOnlyAdditions(const Json& recordIds, bool allowed);
    // The tap on the delete mark of row i.
    std::function<void(int position)> onDeleteApproverTapClicked;

private:
    ApproverRowLook look_;
    ios::View* container_ = nullptr;
    double top_ = 0;
};

}  // namespace vm::common::approval
