// The binding benchmark on the real package: every list screen binds 10,000 rows (each tab of a
// tabbed list on its own) on both front-ends, and every detail screen opens and draws itself from
// a full record, each measured against parsing the same JSON text alone.
//
// A list pass: the server's reply text is parsed as the host receives it, the rows go to the
// list, and the list scrolls row by row to the end, so that every row is bound once. A detail
// pass: the screen opens, the record text is parsed as the server's reply, and the screen draws
// it. The cost is the pass's time divided by the time that parsing the same text takes; the
// widgets are those created during the pass (for a list, one screenful of reusable rows).
//
// Adding a screen: a list plugin adds one line to kScreens with its plugin id, the server
// function its rows load from, and its tabs, each tab the caption a user taps to choose it
// (nullptr for a list without tabs) and the maker of its row i (shaped as the screen reads
// rows: every key a row shows, texts of realistic length); a column record follows where the
// screen needs one to open (a list opened on a list tab takes one line per tab). A detail
// plugin adds one line with kDetail, its server function and the maker of its full record, and
// the column record that opens it. The row makers live above the table, next to those of the
// same feature.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/ios/FunctionListController.h"
#include "host/sim/Server.h"
#include "host/testing/Session.h"

using namespace vm;

namespace {

constexpr int kRows = 10000;
// How long each screen is measured. A list pass binds all its rows, long enough to be timed on
// its own; a detail opening is short, so openings go on until their time adds up. Together they
// keep the whole run near half a minute.
constexpr int kListPasses = 1;
constexpr double kDetailSeconds = 0.05;

// ---- texts of realistic length

const char* const kNames[] = {"张三", "李四", "王五", "赵六", "钱七", "孙小美", "欧阳明远", "周杰", "吴雨婷", "郑国强"};
const char* const kAddresses[] = {
    "上海市徐汇区漕溪北路88号圣爱大厦12楼",
    "上海市浦东新区世纪大道100号环球金融中心",
    "北京市朝阳区建国路88号SOHO现代城A座1506室",
    "广州市天河区珠江新城花城大道85号高德置地广场",
    "深圳市南山区科技园南区深南大道9988号",
    "杭州市西湖区文三路398号东信大厦",
};
const char* const kSchedule[] = {
    "部门周例会，汇报本周工作进展并讨论下周计划",
    "与客户确认合同条款和交付时间",
    "提交季度预算",
    "整理上午会议纪要并发给与会人员，抄送部门经理",
    "下午三点到客户公司拜访，带上产品演示材料和报价单",
    "面试两位前端开发候选人",
};
const char* const kReasons[] = {
    "感冒发烧，医生建议在家休息两天",
    "家中老人住院，需要回老家照顾一周左右，工作已交接给王五",
    "年前回老家探亲，往返路程较远",
    "办理房屋过户手续",
    "上周末加班两天，申请调休",
    "结婚，按公司规定申请婚假十天，期间电话保持畅通",
};
const char* const kRemarks[] = {"早会准时", "拜访客户途中，在地铁站附近签到", "今天在客户现场驻场支持系统上线", "出差到北京参加行业展会"};
const char* const kMessages[] = {"收到，辛苦了", "请把交接文档发我一份，我这边跟进客户的事情", "同意，注意身体", "好的，已知悉"};

template <std::size_t N>
const char* pick(const char* const (&texts)[N], int i) {
    return texts[static_cast<std::size_t>(i) % N];
}

// 2015-03-05 00:00 in China Standard Time; the sessions' clock stands at 09:00 of that day.
constexpr long long kDay = 1425484800;
constexpr long long kNow = kDay + 9 * 3600;

// ---- the day schedule

// The items of one day, spread over it (some past, some coming), every priority and reminder.
Json scheduleRow(int i) {
    return Json{{"id", i + 1},
                {"beginTime", kDay + static_cast<long long>(i) * 86400 / kRows},
                {"content", pick(kSchedule, i)},
                {"priority", i % 3},
                {"remindTime", i % 4}};
}

Json scheduleItem(int) {
    return Json{{"itemid", 102},         {"beginTime", kNow + 5400},   {"content", pick(kSchedule, 4)},
                {"priority", 1},         {"remindWay", 1},             {"remindTime", 2},
                {"repeat", 2},           {"sharedUsers", "李四,王五,赵六,钱七,孙小美,"},
                {"sharedUserId", "1002,1003,1004,1005,1006,"}, {"userid", "1001"}, {"nickname", "张三"}};
}

// ---- attendance

// A sign-in of the signed-in user (the user's own tab and one employee's records).
Json ownSignIn(int i) {
    return Json{{"id", i + 1},
                {"Time", kNow - static_cast<long long>(i) * 43200},
                {"workType", std::to_string(i % 4 + 1)},
                {"address", pick(kAddresses, i)},
                {"status", i % 7},
                {"totalEstimate", i % 5},
                {"userId", 1001},
                {"username", "张三"},
                {"isToday", i < 2 ? 1 : 0}};
}

// An employee's sign-in.
Json employeeSignIn(int i) {
    Json r = ownSignIn(i);
    r["userId"] = 1001 + i % 10;
    r["username"] = pick(kNames, i);
    r["Time"] = kNow - static_cast<long long>(i) * 300;
    return r;
}

// An employee's day: start and end of work (none for some), and their ratings.
Json daySummary(int i) {
    long long day = kDay - static_cast<long long>(i / 10) * 86400;
    return Json{{"id", i + 1},
                {"userid", 1001 + i % 10},
                {"username", pick(kNames, i)},
                {"time", day},
                {"start", i % 9 == 0 ? -1 : day + 8 * 3600 + (i % 50) * 60},
                {"close", i % 7 == 0 ? -1 : day + 18 * 3600 + (i % 40) * 60},
                {"startStatus", i % 9 == 0 ? -1 : i % 7},
                {"closeStatus", i % 7 == 0 ? -1 : (i + 3) % 7}};
}

Json signInRecord(int) {
    Json comments = Json::array();
    for (int i = 0; i < 12; ++i) comments.push_back({{"othername", pick(kNames, i + 1)}, {"descr", pick(kMessages, i)}});
    return Json{{"itemid", 11},           {"Time", kNow - 3000},        {"workType", "1"},
                {"address", kAddresses[0]}, {"remark", kRemarks[1]},     {"totalEstimate", 12},
                {"itemlist", comments},   {"userId", 1002},             {"iname", "李四"}};
}

// ---- leave requests

Json leaveRow(int i, int tab) {
    bool mine = tab == 0;
    return Json{{"id", i + 1},
                {"category", tab},
                {"type", i % 8},
                {"applystatus", i % 6},
                {"submitTime", kNow - static_cast<long long>(i) * 3600},
                {"proposerID", mine ? 1001 : 1002 + i % 9},
                {"proposerName", mine ? "张三" : pick(kNames, i + 1)},
                {"reason", pick(kReasons, i)},
                {"personType", std::to_string(i % 3)}};
}
Json sentLeave(int i) { return leaveRow(i, 0); }
Json receivedLeave(int i) { return leaveRow(i, 1); }
Json archivedLeave(int i) { return leaveRow(i, 2); }

// The answers of the first two of five approvers, and comments with their replies, of a request
// in approval.
Json approvalReplies() {
    return Json::array({
        {{"replystatus", "1"}, {"replyBody", "同意，注意身体，早日康复"}, {"replytime", kNow - 7200}, {"userName", "王五"}},
        {{"replystatus", "1"}, {"replyBody", "同意"}, {"replytime", kNow - 3600}, {"userName", "赵六"}},
    });
}

Json approvalMessages() {
    Json messages = Json::array();
    for (int m = 0; m < 6; ++m) {
        Json comments = Json::array();
        for (int c = 0; c < 3; ++c)
            comments.push_back({{"commentid", m * 10 + c},
                                {"commentUserID", 1002 + c},
                                {"commentUserName", pick(kNames, c + 1)},
                                {"commentbody", pick(kMessages, m + c)},
                                {"commentTime", kNow - 600 * (m + c)}});
        messages.push_back({{"messageid", 900 + m},
                            {"messageUserID", 1003 + m},
                            {"messageUserName", pick(kNames, m + 2)},
                            {"messagetime", kNow - 1800 * m},
                            {"messageBody", pick(kMessages, m + 1)},
                            {"commentlist", comments}});
    }
    return messages;
}

// A request the signed-in user approves, in approval: five approvers, two of whom have answered,
// copy-to people, and comments with their replies.
Json leaveRecord(int) {
    return Json{{"itemid", 301},
                {"proposerID", 1002},
                {"proposerName", "李四"},
                {"personType", "1"},
                {"applystatus", 2},
                {"type", 1},
                {"submittime", kNow - 86400},
                {"begintime", kNow + 86400},
                {"endtime", kNow + 3 * 86400},
                {"days", "2.5天"},
                {"workConnect", "手头的客户跟进交给王五，周报由赵六代为汇总"},
                {"reason", kReasons[1]},
                {"approverID", "1003,1004,1001,1005,1006,"},
                {"approverName", "王五,赵六,张三,钱七,孙小美,"},
                {"CC", "1007,1008,"},
                {"CCName", "周杰,吴雨婷,"},
                {"pcatid", 1},
                {"replylist", approvalReplies()},
                {"messagelist", approvalMessages()}};
}

// ---- the business trip detail

// A trip the signed-in user approves, in approval, with travellers, five approvers, copy-to
// people and comments.
Json tripDetailRecord(int) {
    return Json{{"itemid", 7201},
                {"pcatid", 1},
                {"proposerID", 1002},
                {"proposerName", "李四"},
                {"businessstatus", 2},
                {"personalType", "1"},
                {"submitTime", kNow - 86400},
                {"starting", kAddresses[0]},
                {"destination", kAddresses[2]},
                {"startTime", kNow + 86400},
                {"backTime", kNow + 3 * 86400},
                {"days", "3天"},
                {"travelUser", "1002,1003,1004,"},
                {"travelUserName", "李四,王五,赵六,"},
                {"prices", "5000"},
                {"reason", pick(kRemarks, 3)},
                {"workConnect", "手头的客户跟进交给王五，周报由赵六代为汇总"},
                {"approverID", "1003,1004,1001,1005,1006,"},
                {"approverName", "王五,赵六,张三,钱七,孙小美,"},
                {"CC", "1007,1008,"},
                {"CCName", "周杰,吴雨婷,"},
                {"replylist", approvalReplies()},
                {"messagelist", approvalMessages()}};
}

// ---- general applications

const char* const kApplicationTitles[] = {"采购两台笔记本电脑", "报销上月差旅费", "申请加班餐补", "团建活动经费",
                                          "参加上海国际行业展会的差旅和展位费用", "更换显示器"};
const char* const kApplicationBodies[] = {
    "部门新进两名员工，需要采购两台笔记本电脑，预算每台六千元以内",
    "北京出差三天的交通和住宿费用，发票已交财务",
    "上周连续三天加班到十点",
    "三月底部门团建，预计二十人参加，人均两百元，地点待定，请各位审批人尽快给出意见",
};

// An application of a list tab: the user's own name no proposer, the others do.
Json applicationRow(int i, int tab) {
    Json row{{"id", i + 1},
             {"title", pick(kApplicationTitles, i)},
             {"body", pick(kApplicationBodies, i)},
             {"priority", i % 2},
             {"applystatus", i % 3},
             {"time", kNow - static_cast<long long>(i) * 3600}};
    if (tab != 0) row["proposerName"] = pick(kNames, i + 1);
    return row;
}
Json ownApplication(int i) { return applicationRow(i, 0); }
Json receivedApplication(int i) { return applicationRow(i, 1); }
Json decidedApplication(int i) { return applicationRow(i, 2); }

// An application whose turn is the signed-in user's, after four decisions.
Json applicationRecord(int) {
    Json replies = Json::array();
    for (int r = 0; r < 4; ++r)
        replies.push_back({{"replystatus", r == 2 ? "0" : "1"}, {"approverName", pick(kNames, r + 2)}, {"replyBody", pick(kMessages, r)}});
    return Json{{"itemid", 5011},
                {"title", kApplicationTitles[4]},
                {"body", kApplicationBodies[3]},
                {"priority", 1},
                {"applystatus", 0},
                {"time", kNow - 86400},
                {"proposerID", 1002},
                {"proposerName", "李四"},
                {"nowapproverID", 1001},
                {"allapproverName", "王五,赵六,钱七,孙小美,张三,"},
                {"replyBody", "预算内，同意"},
                {"replylist", replies}};
}

// ---- meeting minutes

const char* const kTopics[] = {"部门周例会", "产品需求评审会", "季度预算讨论会", "客户项目启动会", "年终总结暨表彰大会", "技术方案评审"};
const char* const kSummaries[] = {"回顾上周各项目进度，安排本周重点任务", "", "讨论下季度市场推广预算，各部门提交初步方案",
                                  "确认项目范围、里程碑和双方对接人"};
const char* const kDecisions[] = {"周五前完成测试版本并提交验收", "预算按九折执行，超支部分另行审批", "下周一前定稿"};

Json meetingRow(int i, int tab) {
    bool mine = tab == 0;
    return Json{{"id", i + 1},
                {"category", tab},
                {"title", pick(kTopics, i)},
                {"time", kNow - static_cast<long long>(i) * 3600},
                {"meetingstatus", mine ? i % 2 : 1},
                {"meetingSummary", pick(kSummaries, i)},
                {"meetingDecision", pick(kDecisions, i)},
                {"username", mine ? "张三" : pick(kNames, i + 1)},
                {"userId", mine ? 1001 : 1002 + i % 9}};
}
Json sentMeeting(int i) { return meetingRow(i, 0); }
Json receivedMeeting(int i) { return meetingRow(i, 1); }
Json archivedMeeting(int i) { return meetingRow(i, 2); }

// Received minutes with every role filled and a summary and decision of several lines.
Json meetingRecord(int) {
    return Json{{"itemid", 6011},
                {"pcatid", 1},
                {"meetingstatus", 1},
                {"title", kTopics[3]},
                {"time", kNow - 86400},
                {"address", kAddresses[1]},
                {"toUserId", "1001,1002,1003,1004,"},
                {"toUserName", "张三,李四,王五,赵六,"},
                {"compereId", "欧阳明远"},
                {"compereName", "欧阳明远"},
                {"recorderId", "1005,"},
                {"recorderName", "钱七,"},
                {"participantsId", "研发部全体,周杰,吴雨婷,郑国强,"},
                {"participantsName", "研发部全体,周杰,吴雨婷,郑国强,"},
                {"absentId", "1006,"},
                {"absentName", "孙小美,"},
                {"meetingSummary", std::string(kSummaries[0]) + "；" + kSummaries[2] + "；" + kSummaries[3]},
                {"meetingDecision", std::string(kDecisions[0]) + "；" + kDecisions[1]}};
}

// ---- business trip requests

const char* const kPlaces[] = {"北京", "上海", "广州", "深圳", "成都", "乌鲁木齐", "哈尔滨", "呼和浩特"};
const char* const kTripReasons[] = {
    "参加客户的年度技术交流会，并拜访上海分公司的销售团队",
    "项目验收",
    "新产品发布会的布展和现场支持，预计一周",
    "供应商考察与合同谈判",
};

Json tripRow(int i, int tab) {
    bool mine = tab == 0;
    return Json{{"id", i + 1},
                {"category", tab},
                {"starting", pick(kPlaces, i)},
                {"destination", pick(kPlaces, i + 3)},
                {"reason", pick(kTripReasons, i)},
                {"businessstatus", i % 6},
                {"submitTime", kNow - static_cast<long long>(i) * 3600},
                {"proposerID", mine ? 1001 : 1002 + i % 9},
                {"proposerName", mine ? "张三" : pick(kNames, i + 1)},
                {"personType", std::to_string(i % 3)}};
}
Json sentTrip(int i) { return tripRow(i, 0); }
Json receivedTrip(int i) { return tripRow(i, 1); }
Json archivedTrip(int i) { return tripRow(i, 2); }

// ---- project applications

const char* const kProjects[] = {"办公楼三层改造", "年会筹备", "客户培训中心建设", "仓库搬迁", "官网改版及移动端适配", "员工宿舍"};

Json projectApplyRow(int i, int tab) {
    bool mine = tab == 0;
    Json row{{"id", i + 1},
             {"category", tab},
             {"eventName", pick(kProjects, i)},
             {"eventStatus", std::to_string(i % 6)},
             {"eventStart", kDay + static_cast<long long>(i % 30) * 86400},
             {"eventEnd", kDay + static_cast<long long>(30 + i % 90) * 86400},
             {"address", pick(kAddresses, i)},
             {"submitTime", kNow - static_cast<long long>(i) * 3600},
             {"proposer", mine ? 1001 : 1002 + i % 9},
             {"proposerName", mine ? "张三" : pick(kNames, i + 1)},
             {"personalType", std::to_string(1 + i % 2)}};
    if (i % 7 == 3) row["eventStart"] = nullptr;
    return row;
}
Json sentProjectApply(int i) { return projectApplyRow(i, 0); }
Json receivedProjectApply(int i) { return projectApplyRow(i, 1); }
Json archivedProjectApply(int i) { return projectApplyRow(i, 2); }

// A refused application with its persons in charge, approvers, copy-to people and a budget of
// twelve items.
Json projectApplyRecord(int) {
    Json budget = Json::array();
    for (int b = 0; b < 12; ++b)
        budget.push_back({{"budgetName", pick(kProjects, b)}, {"budgetprice", std::to_string(1000 * (b + 1))},
                          {"budgetExplains", pick(kSchedule, b)}});
    return Json{{"id", 8303},
                {"eventName", kProjects[2]},
                {"eventStatus", "4"},
                {"eventStart", kNow + 86400},
                {"eventEnd", kNow + 90 * 86400},
                {"address", kAddresses[2]},
                {"budget", "78000"},
                {"remarks", kReasons[1]},
                {"mainUser", "1002,1004,"},
                {"mainUserName", "李四,赵六,"},
                {"approverID", "1003,1005,1006,1007,"},
                {"approverName", "王五,钱七,孙小美,欧阳明远,"},
                {"CC", "1008,1009,"},
                {"CCName", "周杰,吴雨婷,"},
                {"proposer", 1001},
                {"proposerName", "张三"},
                {"submitTime", kNow - 86400},
                {"pcatid", 0},
                {"budgetlist", budget}};
}

// The application as an approver sees it from the received tab: the leave request's decisions
// and its six messages with their replies.
Json projectApplyDetailRecord(int i) {
    Json r = projectApplyRecord(i);
    Json leave = leaveRecord(i);
    r.update({{"itemid", 8501}, {"eventStatus", "2"}, {"personalType", "1"}, {"pcatid", 1}, {"proposer", 1002},
              {"proposerName", "李四"}, {"replylist", leave["replylist"]}, {"messagelist", leave["messagelist"]}});
    return r;
}

// ---- projects

const char* const kNotes[] = {"旧隔断已拆除，下周开始水电改造", "完成服务器采购", "培训讲师已确认", "与经销商签订合作意向书"};

Json projectRow(int i, int tab) {
    Json r{{"id", 8001 + i},
           {"eventName", pick(kProjects, i)},
           {"schedule", tab == 0 ? i % 100 : 100},
           {"eventStart", kDay - static_cast<long long>(i % 60) * 86400},
           {"eventEnd", kDay + static_cast<long long>(i % 90) * 86400},
           {"eventAddress", pick(kAddresses, i)}};
    // Some notes of today, some of other days, some rows without a note.
    if (i % 5 != 4) {
        r["newContent"] = pick(kNotes, i);
        r["newTime"] = i % 3 == 0 ? kNow - 600 : kNow - static_cast<long long>(i % 30 + 1) * 86400;
    } else {
        r["newContent"] = nullptr;
        r["newTime"] = nullptr;
    }
    return r;
}
Json openProject(int i) { return projectRow(i, 0); }
Json archivedProject(int i) { return projectRow(i, 1); }

// A project the signed-in user is in charge of: ten members, eight task plans and events.
Json projectRecord(int) {
    Json tasks = Json::array(), events = Json::array();
    std::string members, names;
    for (int i = 0; i < 10; ++i) {
        members += std::to_string(1002 + i) + ",";
        names += std::string(pick(kNames, i + 1)) + ",";
    }
    for (int i = 0; i < 8; ++i) {
        tasks.push_back({{"projectid", 8100 + i}, {"projectuser", 1002 + i}, {"projectusername", pick(kNames, i + 1)},
                         {"projectstart", kDay + i * 86400}, {"projectend", kDay + (i + 7) * 86400},
                         {"projectcontent", pick(kSchedule, i)}, {"projectstatus", i % 5}, {"projecttime", kNow}});
        events.push_back({{"evolveid", 8200 + i}, {"evolveuser", 1002 + i}, {"evolveusername", pick(kNames, i + 1)},
                          {"evolvename", pick(kNotes, i)}, {"evolvetime", kNow - i * 43200}, {"istoday", i < 2 ? 1 : 0}});
    }
    return Json{{"itemid", 8001},          {"pcatid", 0},                 {"eventName", kProjects[0]},
                {"eventStart", kDay},      {"eventEnd", kDay + 60 * 86400}, {"address", kAddresses[1]},
                {"budget", "200000"},      {"mainUser", 1001},            {"mainUserName", "张三"},
                {"member", members},       {"memberName", names},         {"remarks", kReasons[1]},
                {"proposerName", "李四"},  {"submitTime", kNow - 86400},  {"schedule", 60},
                {"isEnd", 0},              {"isMain", 1},                 {"isproposer", 0},
                {"projectTotal", 8},       {"evolveTotal", 8},            {"memberTotal", 10},
                {"projectlist", tasks},    {"evolvelist", events}};
}

// ---- task plans

// A task plan of project 9001: every status, some milestones, starts around today (some of
// them today, for the iOS corner), person in charge and submit time.
Json taskPlanRow(int i) {
    return Json{{"id", 9011 + i},
                {"projectName", pick(kSchedule, i)},
                {"projectStart", kNow + static_cast<long long>(i % 7 - 3) * 86400 + (i % 4) * 1800},
                {"projectEnd", kNow + static_cast<long long>(i % 30 + 1) * 86400},
                {"status", i % 5},
                {"isMilestone", i % 3 == 0 ? 1 : 0},
                {"mainUserName", pick(kNames, i)},
                {"submitTime", kNow - static_cast<long long>(i % 20) * 86400}};
}

// A task plan the signed-in user is in charge of, in an open project, with ten members.
Json taskPlanRecord(int) {
    std::string members, names;
    for (int i = 0; i < 10; ++i) {
        members += std::to_string(1002 + i) + ",";
        names += std::string(pick(kNames, i + 1)) + ",";
    }
    return Json{{"itemid", 9011},          {"pcatid", 9001},        {"projectName", kSchedule[3]},
                {"projectStart", kNow},    {"projectEnd", kNow + 7 * 86400}, {"projectStatus", 1},
                {"isMilestone", 1},        {"mainUser", 1001},      {"mainUserName", "张三"},
                {"member", members},       {"memberName", names},   {"remarks", kReasons[1]},
                {"isMain", 1},             {"isEnd", 0}};
}

Json eventRow(int i) {
    return Json{{"id", 9311 + i},
                {"evolveName", pick(kSchedule, i)},
                {"submitTime", kNow - static_cast<long long>(i % 20) * 86400},
                {"isMilestone", i % 3 == 0 ? 1 : 0},
                {"mainUserName", pick(kNames, i)},
                {"isPraise", i % 2},
                {"praiseTotal", i % 9},
                {"replyTotal", i % 5}};
}
// An event with 20 messages of two replies each.
Json eventRecord(int) {
    Json messages = Json::array();
    for (int i = 0; i < 20; ++i) {
        Json replies = Json::array();
        for (int j = 0; j < 2; ++j)
            replies.push_back(Json{{"commentid", 9331 + i * 2 + j}, {"commentUserID", std::to_string(1002 + j)},
                                   {"commentUserName", pick(kNames, j + 1)}, {"commentbody", kReasons[j]},
                                   {"commentTime", kNow - 600}});
        messages.push_back(Json{{"messageid", 9321 + i}, {"messageUserID", std::to_string(1002 + i % 5)},
                                {"messageUserName", pick(kNames, i)}, {"messageBody", kReasons[i % 2]},
                                {"messagetime", kNow - 3600}, {"commentlist", replies}});
    }
    return Json{{"itemid", 9311},      {"evolveName", kSchedule[3]}, {"evolveTime", kNow},     {"address", "上海市浦东新区张江路88号"},
                {"isMilestone", 1},    {"mainUser", "1001"},         {"mainUserName", "张三"}, {"remarks", kReasons[1]},
                {"isMain", 1},         {"isEnd", 0},                 {"praiseName", "李四,王五"}, {"replyToal", 20},
                {"itemList", messages}};
}

// ---- service traces

const char* const kServices[] = {"三楼打印机卡纸，无法打印", "会议室投影仪灯泡不亮", "财务室空调漏水", "门禁卡丢失需要补办",
                                 "工位网线老化需要更换", "饮水机不出水"};
const char* const kProgress[] = {"等待负责人处理", "经办人处理中", "已办结，待负责人完成", "已完成，待确认", "已确认"};

Json traceRow(int i, int tab) {
    bool mine = tab == 0;
    int status = tab == 2 ? 5 : i % 6;
    return Json{{"id", i + 1},
                {"title", pick(kServices, i)},
                {"serviceTrackerstatus", std::to_string(status)},
                {"serviceprocess", pick(kProgress, i)},
                {"submitTime", kNow - static_cast<long long>(i) * 3600},
                {"mainUsername", pick(kNames, i + 2)},
                {"mainUserName", pick(kNames, i + 2)},
                {"mainUser", 1002 + i % 9},
                {"disposename", i % 3 == 0 ? Json() : Json(pick(kNames, i + 4))},
                {"dispose", i % 3 == 0 ? Json() : Json(1003 + i % 7)},
                {"proposer", mine ? 1001 : 1002 + i % 9},
                {"proposerName", mine ? "张三" : pick(kNames, i + 1)},
                {"personalType", std::to_string(1 + i % 3)}};
}
Json sentTrace(int i) { return traceRow(i, 0); }
Json receivedTrace(int i) { return traceRow(i, 1); }
Json archivedTrace(int i) { return traceRow(i, 2); }

// A trace the signed-in user is in charge of, completed by a handler: three pictures, a result,
// a long history and the comments on it.
Json traceRecord(int) {
    Json process = Json::array();
    for (int p = 0; p < 8; ++p)
        process.push_back({{"fromID", 1002 + p},
                           {"fromName", pick(kNames, p + 1)},
                           {"content", pick(kMessages, p)},
                           {"prosubmitTime", kNow - 3600 * (8 - p)}});
    Json messages = Json::array();
    for (int m = 0; m < 6; ++m)
        messages.push_back({{"replyid", 900 + m},
                            {"userID", 1003 + m},
                            {"userName", pick(kNames, m + 2)},
                            {"replytime", kNow - 1800 * m},
                            {"replyBody", pick(kMessages, m + 1)}});
    std::string images, ids;
    for (int k = 0; k < 3; ++k) {
        images += (k ? "," : "") + std::string("http://10.0.0.2/upload/file.jsp?fid=9601") + std::to_string(k);
        ids += (k ? "," : "") + std::string("9601") + std::to_string(k);
    }
    return Json{{"itemid", 9601},
                {"pcatid", 1},
                {"proposer", 1002},
                {"proposerName", "李四"},
                {"title", kServices[0]},
                {"explain", kReasons[1]},
                {"submitTime", kNow - 86400},
                {"endTime", kNow + 86400},
                {"serviceTrackerstatus", 3},
                {"personalType", "1"},
                {"mainUser", "1001"},
                {"mainUserName", "张三"},
                {"CC", "1007,1008,"},
                {"CCName", "周杰,吴雨婷,"},
                {"disposename", "王五"},
                {"result", "已更换硒鼓并清理了卡纸，打印正常"},
                {"image", images},
                {"imageID", ids},
                {"processList", process},
                {"messagelist", messages}};
}

// ---- the table of benchmarked screens

enum Kind { kList, kDetail };

struct Tab {
    const char* caption;   // what a user taps to choose the tab; nullptr: a list without tabs, or a detail
    Json (*make)(int i);   // a list's row i, or a detail's record
};

struct Screen {
    int plugin;
    Kind kind;
    const char* function;
    std::vector<Tab> tabs;
    Json column = Json::object();   // the column record it opens with
};

const std::vector<Screen> kScreens = {
    {10002, kList, "companyuserschedule", {{nullptr, scheduleRow}}},
    {10004, kList, "companyattendancerecord", {{"我的考勤", ownSignIn}, {"员工考勤", employeeSignIn}, {"员工列表", daySummary}}},
    {10024, kList, "companyleaveapply", {{"我发起的", sentLeave}, {"我收到的", receivedLeave}, {"归档", archivedLeave}}},
    {10027, kList, "companyattendancerecord", {{nullptr, ownSignIn}}, Json{{"userid", 1002}, {"type", "someone"}}},
    {10008, kList, "companyapply", {{nullptr, ownApplication}}, Json{{"category", 0}}},
    {10008, kList, "companyapply", {{nullptr, receivedApplication}}, Json{{"category", 1}}},
    {10008, kList, "companyapply", {{nullptr, decidedApplication}}, Json{{"category", 2}}},
    {10028, kList, "companymeeting", {{"我发布的", sentMeeting}, {"我收到的", receivedMeeting}, {"归档", archivedMeeting}}},
    {10034, kList, "companyevent", {{"我的项目", openProject}, {"归档", archivedProject}}},

    {10031, kList, "companybusiness", {{"我发起的", sentTrip}, {"我收到的", receivedTrip}, {"归档", archivedTrip}}},
    {10037, kList, "companyeventapply",
     {{"我发起的", sentProjectApply}, {"我收到的", receivedProjectApply}, {"归档", archivedProjectApply}}},
    {10042, kList, "companyproject", {{nullptr, taskPlanRow}}, Json{{"pcatid", 9001}, {"isEnd", 0}, {"category", 9001}}},
    {10047, kList, "companyevolve", {{nullptr, eventRow}}, Json{{"pcatid", 9301}, {"isEnd", 0}, {"category", 9301}}},
    {10051, kList, "companyservicetracker", {{"我发起的", sentTrace}, {"我收到的", receivedTrace}, {"归档", archivedTrace}}},
    {10003, kDetail, "companyuserschedule", {{nullptr, scheduleItem}}, Json{{"contentId", 102}}},
    {10005, kDetail, "companyattendancerecord", {{nullptr, signInRecord}}, Json{{"contentId", 11}}},
    {10026, kDetail, "companyleaveapply", {{nullptr, leaveRecord}}, Json{{"contentId", 301}, {"category", 1}, {"pcatid", 1}}},
    {10038, kDetail, "companyeventapply", {{nullptr, projectApplyDetailRecord}},
     Json{{"contentId", 8501}, {"category", 1}, {"pcatid", 1}}},
    {10010, kDetail, "companyapply", {{nullptr, applicationRecord}}, Json{{"contentId", 5011}}},
    {10030, kDetail, "companymeeting", {{nullptr, meetingRecord}}, Json{{"contentId", 6011}, {"category", 1}, {"pcatid", 1}}},
    {10032, kDetail, "companybusiness", {{nullptr, tripDetailRecord}}, Json{{"contentId", 7201}, {"category", 1}, {"pcatid", 1}}},
    {10036, kDetail, "companyevent", {{nullptr, projectRecord}}, Json{{"contentId", 8001}, {"category", 0}, {"pcatid", 0}}},
    {10039, kDetail, "companyeventapply", {{nullptr, projectApplyRecord}}, Json{{"contentId", 8303}}},
    {10040, kDetail, "companyevent", {{nullptr, projectRecord}}, Json{{"contentId", 8001}}},
    {10041, kDetail, "companyevent", {{nullptr, projectRecord}}, Json{{"contentId", 8001}}},
    {10044, kDetail, "companyproject", {{nullptr, taskPlanRecord}}, Json{{"contentId", 9011}, {"isEnd", 0}}},
    {10045, kDetail, "companyeventapply", {{nullptr, projectApplyRecord}}, Json{{"contentId", 8303}}},
    {10046, kDetail, "companyproject", {{nullptr, taskPlanRecord}}, Json{{"contentId", 9011}}},
    {10049, kDetail, "companyevolve", {{nullptr, eventRecord}}, Json{{"contentId", 9311}, {"isEnd", 0}}},
    {10050, kDetail, "companyevolve", {{nullptr, eventRecord}}, Json{{"contentId", 9311}}},
    {10052, kDetail, "companyservicetracker", {{nullptr, traceRecord}}, Json{{"contentId", 9601}, {"category", 1}}},
};

// ---- the server: it answers with reply texts, parsed at each load as the host receives them

class ReplyTextServer : public sim::Server {
public:
    std::string rows = "[]";
    Json counts;               // the category record of every load; null: none
    std::string record;        // empty: no record

    sim::ListReply loadList(const sim::ListQuery&) override {
        sim::ListReply reply;
        reply.rows = parseJson(rows);
        reply.category = counts;
        return reply;
    }
    std::optional<Json> loadDetail(const sim::DetailQuery&) override {
        if (record.empty()) return std::nullopt;
        return parseJson(record);
    }
    sim::ItemReply send(const sim::RequestRecord&) override { return sim::ItemReply{true, R"({"status":1,"message":""})"}; }
};

std::string listText(const Tab& tab) {
    Json rows = Json::array();
    for (int i = 0; i < kRows; ++i) rows.push_back(tab.make(i));
    return rows.dump();
}

// The texts, made once per tab.
const std::string& textOf(const Screen& screen, const Tab& tab) {
    static std::map<const Tab*, std::string> texts;
    auto it = texts.find(&tab);
    if (it == texts.end()) it = texts.emplace(&tab, screen.kind == kList ? listText(tab) : tab.make(0).dump()).first;
    return it->second;
}

// A host on the package with the server of reply texts. A host keeps the screens it has closed
// (their objects stay valid), so the benchmarks take a fresh one from time to time.
struct Bench {
    harness::Session session;
    std::shared_ptr<ReplyTextServer> server = std::make_shared<ReplyTextServer>();

    Bench(sim::Os os, const Screen& screen) : session(harness::standardSession(os)) {
        session.host().setServer(server);
        session.host().settings().pageSize = 0;   // the whole list in one load
        if (screen.tabs.size() > 1) server->counts = Json{{"setTotal", kRows}, {"getTotal", kRows}, {"endTotal", kRows}};
    }
};

void renew(std::optional<Bench>& b, sim::Os os, const Screen& screen) {
    b.reset();   // one host at a time
    b.emplace(os, screen);
}

// The topmost shown widget whose text begins with the caption (a tab caption may carry its count).
ui::Widget* captionWidget(harness::Session& s, const std::string& caption) {
    ui::Widget* found = nullptr;
    for (ui::Widget* layer : s.host().layers())
        ui::forEachInTree(*layer, [&](ui::Widget& w) {
            if (w.showsText() && w.isShown() && w.shownText().rfind(caption, 0) == 0) found = &w;
        });
    return found;
}

// CPU time of this thread: what other processes on the machine do counts for little.
double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Parsing and the pass are kept out of line so that a profiler can pick them out
// (valgrind --tool=callgrind --toggle-collect='*parsePass*' --toggle-collect='*loadAndScroll*').
[[gnu::noinline]] void parsePass(const std::string& text, Json& into) { into = parseJson(text); }

// Loads the rows and scrolls row by row to the last one; gives the number of rows bound.
[[gnu::noinline]] int loadAndScroll(harness::Session& s, ios::FunctionListController* ios, android::FunctionListView* android) {
    if (ios) {
        ios->reloadData(true);
        s.idle();
        for (int row = 0; row < kRows; ++row) ios->scrollToRow(row);
        return ios->rowsBound();
    }
    android->reloadData(true);
    s.idle();
    auto list = android->getListView();
    for (int row = 0; row < kRows; ++row) list->scrollToRow(row);
    return list->rowsBound();
}

// Opens the screen, which loads its record and draws it; gives the plugin shown on top.
[[gnu::noinline]] int openPass(harness::Session& s, const Screen& screen) {
    s.open(screen.plugin, screen.column);
    return s.topPlugin();
}

// Each iteration parses the text and then runs one pass, both timed, so that both meet the
// same state of the machine; the cost is the sum of the passes over the sum of the parses.
struct Timing {
    double parsing = 0, pass = 0;
    long long widgets = 0;
    Json parsed;

    // Parses the text, then runs the pass; gives what the pass gives. Parsing once untimed first
    // leaves the memory as the pass finds it: it parses into what the timed parse has just freed.
    template <class Pass>
    auto measure(benchmark::State& state, const std::string& text, Pass&& pass) {
        parsePass(text, parsed);
        parsed = nullptr;
        double t0 = threadSeconds();
        parsePass(text, parsed);
        double t1 = threadSeconds();
        parsed = nullptr;
        long long before = ui::Widget::createdCount();
        double t2 = threadSeconds();
        auto result = pass();
        double t3 = threadSeconds();
        widgets = ui::Widget::createdCount() - before;
        state.SetIterationTime(t3 - t2);
        parsing += t1 - t0;
        this->pass += t3 - t2;
        return result;
    }
    void report(benchmark::State& state, double items) const {
        state.counters["rows/s"] = pass > 0 ? items * static_cast<double>(state.iterations()) / pass : 0;
        state.counters["vs parsing"] = parsing > 0 ? pass / parsing : 0;
        state.counters["widgets"] = static_cast<double>(widgets);
    }
};

// One pass per iteration on a list just opened on a fresh host: load the rows, then scroll to
// the last row.
void bindList(benchmark::State& state, const Screen& screen, const Tab& tab, sim::Os os) {
    const std::string& text = textOf(screen, tab);
    std::optional<Bench> fresh;
    Timing timing;
    for (auto _ : state) {
        renew(fresh, os, screen);
        Bench& b = *fresh;
        b.server->rows = "[]";
        b.session.open(screen.plugin, screen.column);
        if (tab.caption) {
            ui::Widget* caption = captionWidget(b.session, tab.caption);
            if (!caption) {
                state.SkipWithError("no tab caption shows");
                break;
            }
            b.session.tapWidget(caption);
        }
        b.server->rows = text;
        sim::Host& host = b.session.host();
        auto* ios = dynamic_cast<ios::FunctionListController*>(host.topIosController());
        auto* android = host.topActivity() ? dynamic_cast<android::FunctionListView*>(host.topActivity()->columnView().get())
                                           : nullptr;
        if (!ios && !android) {
            state.SkipWithError("the screen is not a list");
            break;
        }

        int bound = timing.measure(state, text, [&] { return loadAndScroll(b.session, ios, android); });
        if (bound < kRows) {
            state.SkipWithError("not every row was bound");
            break;
        }
    }
    timing.report(state, kRows);
}

// One opening per iteration: the screen is built, loads the record and draws it.
void openDetail(benchmark::State& state, const Screen& screen, const Tab& tab, sim::Os os) {
    const std::string& text = textOf(screen, tab);
    std::optional<Bench> fresh;
    long long itemId = screen.column.value("contentId", 0LL);
    Timing timing;
    int openings = 0;
    for (auto _ : state) {
        if (openings++ % 100 == 0) {
            renew(fresh, os, screen);
            fresh->server->record = text;
        }
        Bench& b = *fresh;
        int opened = timing.measure(state, text, [&] { return openPass(b.session, screen); });
        if (opened != screen.plugin) {
            state.SkipWithError("the detail did not open");
            break;
        }
        b.session.back();
        b.session.host().cache().dropRecord(screen.function, itemId);   // the next opening loads it again
    }
    timing.report(state, 1);
}

// The tab of a benchmark: its caption, or "tab n" for a list opened on list tab n (the
// application list); empty for the others.
std::string tabOf(const Screen& screen, const Tab& tab) {
    if (tab.caption) return tab.caption;
    if (screen.kind == kList && screen.column.contains("category"))
        return "tab " + std::to_string(screen.column.value("category", 0));
    return {};
}

// The name of a benchmark: plugin, tab (where the screen has several), and front-end.
std::string nameOf(const Screen& screen, const Tab& tab, const char* os) {
    std::string name = std::to_string(screen.plugin);
    std::string where = tabOf(screen, tab);
    if (!where.empty()) name += "/" + where;
    return name + "/" + os;
}

// Collects the results for the table at the end.
class Collector : public benchmark::ConsoleReporter {
public:
    struct Result {
        double rate = 0;      // rows (of a detail: records) a second
        double cost = 0;      // the pass's time over the parse's
        double widgets = 0;
        bool ok = false;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            // The name as registered, without what the library appends ("/iterations:1",
            // "/manual_time").
            Result& out = results[r.run_name.function_name];
            out.ok = !r.error_occurred && r.iterations > 0;
            if (!out.ok) continue;
            auto counter = [&](const char* name) {
                auto it = r.counters.find(name);
                return it == r.counters.end() ? 0.0 : it->second.value;
            };
            out.rate = counter("rows/s");
            out.cost = counter("vs parsing");
            out.widgets = counter("widgets");
        }
    }
    std::map<std::string, Result> results;
};

// The text padded to a width in columns (a Chinese character takes two columns, three bytes).
std::string padded(const std::string& text, int width) {
    std::string out = text;
    int columns = 0;
    for (unsigned char c : text) columns += c < 0x80 ? 1 : (c & 0xC0) == 0xC0 ? 2 : 0;
    for (; columns < width; ++columns) out += ' ';
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    harness::setTimeZone("CST-8");
    for (const Screen& screen : kScreens) {
        for (const Tab& tab : screen.tabs) {
            for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
                std::string name = nameOf(screen, tab, os == sim::Os::Ios ? "ios" : "android");
                auto* b = screen.kind == kList
                              ? benchmark::RegisterBenchmark(name.c_str(), [&, os](benchmark::State& st) { bindList(st, screen, tab, os); })
                              : benchmark::RegisterBenchmark(name.c_str(), [&, os](benchmark::State& st) { openDetail(st, screen, tab, os); });
                b->UseManualTime()->Unit(screen.kind == kList ? benchmark::kMillisecond : benchmark::kMicrosecond);
                if (screen.kind == kList) b->Iterations(kListPasses);
                else b->MinTime(kDetailSeconds);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    // The table: rows bound (of a detail: records opened and drawn) per second, the pass's time
    // as a multiple of the time that parsing the same text takes, and the widgets it created.
    std::printf("\n%-7s %-8s %s %12s %11s %8s\n", "plugin", "os", padded("tab", 10).c_str(), "rows/s", "vs parsing", "widgets");
    for (const Screen& screen : kScreens) {
        for (const Tab& tab : screen.tabs) {
            for (const char* os : {"ios", "android"}) {
                auto it = collector.results.find(nameOf(screen, tab, os));
                if (it == collector.results.end()) continue;   // filtered out
                const auto& run = it->second;
                std::string tabName = tabOf(screen, tab);
                std::string where = padded(screen.kind == kDetail ? "detail" : !tabName.empty() ? tabName : "list", 10);
                if (!run.ok) {
                    std::printf("%-7d %-8s %s %12s\n", screen.plugin, os, where.c_str(), "failed");
                    continue;
                }
                char cost[16];
                std::snprintf(cost, sizeof cost, "%.2fx", run.cost);
                std::printf("%-7d %-8s %s %12.0f %11s %8.0f\n", screen.plugin, os, where.c_str(), run.rate, cost, run.widgets);
            }
        }
    }
    std::printf("(a detail's rows/s: records opened and drawn per second)\n");
    benchmark::Shutdown();
    return 0;
}
