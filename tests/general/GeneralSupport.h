#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/testing/Session.h"

namespace vm::harness {

inline constexpr const char* kApply = "companyapply";
// 2015-03-05 09:00 in China Standard Time.
inline constexpr long long kMarch5At0900 = 1425517200;

// Titles of 15 Chinese characters (45 bytes, the limit) and of 16 (48 bytes).
inline const std::string k15 = "一二三四五六七八九十一二三四五";
inline const std::string k16 = k15 + "六";

// A session on the real package, in China Standard Time, at 2015-03-05 09:00, signed in as
// user 1001 张三.
inline Session generalSession(sim::Os os) { return standardSession(os); }

// A list row of an application.
inline Json applicationRow(long long id, const std::string& title, const Json& proposerName = nullptr) {
    Json row{{"id", id},       {"title", title},          {"body", "正文" + std::to_string(id)},
             {"priority", 0},  {"applystatus", 0},        {"time", kMarch5At0900}};
    if (!proposerName.is_null()) row["proposerName"] = proposerName;
    return row;
}

// An application record whose turn is user 1001's, with one decision taken.
inline Json applicationRecord(long long id = 5001) {
    return Json{{"itemid", id},
                {"title", "采购笔记本电脑"},
                {"body", "部门新进两名员工，需要采购两台笔记本电脑"},
                {"priority", 1},
                {"applystatus", 0},
                {"time", kMarch5At0900},
                {"proposerID", 1002},
                {"proposerName", "李四"},
                {"nowapproverID", 1001},
                {"allapproverName", "王五,张三,"},
                {"replyBody", "预算内"},
                {"replylist", Json::array({{{"replystatus", "1"}, {"approverName", "王五"}, {"replyBody", "同意"}}})}};
}

// The names of the pictures shown under a widget, in tree order, from those given.
inline std::vector<std::string> shownImages(ui::Widget& root, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (!w.isShown()) return;
        for (auto& n : names)
            if (w.showsImage(n)) out.push_back(n);
    });
    return out;
}

// The three ends of an iOS request: the server accepts it, refuses it with its message, or the
// transfer fails.
struct ReplyOutcome {
    std::string name;
    std::string reply;   // empty: the transfer fails
    std::vector<std::string> alerts;
    bool accepted;
};
inline std::vector<ReplyOutcome> replyOutcomes(const std::string& refusal) {
    return {{"accepted", R"({"status":1,"message":""})", {}, true},
            {"refused", Json{{"status", 0}, {"message", refusal}}.dump(), {"alert \"提示\" \"" + refusal + "\""}, false},
            {"failedTransfer", "", {"alert \"提示\" \"网络错误，请检查连接后重试\""}, false}};
}
// Answers the next request as the outcome says.
inline void answer(Session& s, const ReplyOutcome& outcome) {
    if (outcome.reply.empty()) s.replyFail();
    else s.reply(outcome.reply);
}

// One approver picked through the form's add row "添加审批人".
inline void addApprover(Session& s, const std::string& id, const std::string& name) {
    s.tap("添加审批人");
    s.members(Json::array({member(id, name)}));
}

inline const std::vector<std::string> kCodeImages = {"gray.png", "light.png", "wait.png", "pass.png", "fail.png"};

}  // namespace vm::harness
