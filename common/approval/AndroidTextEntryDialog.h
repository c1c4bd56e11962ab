#pragma once

#include <functional>
#include <string>

#include "host/android/AlertDialog.h"

namespace vm::common::approval {

// An alert dialog titled with the question that holds one new text field with the hint,
// empty or holding `text`; "确定" hands back the text as typed (empty included), "取消" only
// closes it. The leave detail asks its decision with it ("确定同意吗？" with the hint
// "输入批复意见"); the comment area its replies (again with the text of a reply that did not
// go through).
android::AlertDialogPtr showTextEntryDialog(const std::string& title, const std::string& hint,
                                            std::function<void(const std::string&)> onConfirm,
                                            const std::string& text = "");

}  // namespace vm::common::approval
