#pragma once

#include <string>
#include <vector>

namespace plugin_10003 {

// A field of a schedule item chosen from a fixed list: the record key (also the posted field),
// its rows in code order, and the texts of its row and chooser on each front-end.
struct ChoiceField {
    const char* key;
    std::vector<std::string> rows;
    const char* iosCaption;
    const char* iosSheetTitle;   // below iOS 8
    const char* androidCaption;
    const char* androidDialog;
};

// Each side of "高级选项" on its row: a dotted line.
inline constexpr const char* kDottedLine = "- - - - - - - -";

inline const ChoiceField kPriority{
    "priority", {"普通", "重要", "紧急"}, "优先级：", "选择优先级", "优先级  :  ", "请选择优先级"};
inline const ChoiceField kRemindWay{
    "remindWay", {"通知", "短信"}, "提醒方式：", "选择提醒方式", "提醒方式  :  ", "请选择提醒方式"};
inline const ChoiceField kRemindTime{"remindTime",
                                     {"按时提醒", "提前10分钟", "提前30分钟", "提前60分钟"},
                                     "提醒规则：",
                                     "选择提醒规则",
                                     "提醒规则  :  ",
                                     "请选择提醒规则"};
inline const ChoiceField kRepeat{
    "repeat", {"不重复", "每5分钟", "每10分钟"}, "重复规则：", "选择重复规则", "重复规则  :  ", "选择重复规则"};

}  // namespace plugin_10003
