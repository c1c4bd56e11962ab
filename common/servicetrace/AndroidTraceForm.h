#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/android/FormSend.h"
#include "common/servicetrace/AndroidTracePeople.h"
#include "common/servicetrace/AndroidTraceUpload.h"
#include "host/android/Activity.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/ImageTable.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::common::servicetrace {

// The rows of an Android trace form (the new form and the draft form of the detail), one
// under the other in a vertical layout: the name ("服务名称：", an edit text with the hint
// "必填"), the description ("服务说明：", likewise), the deadline ("截止时间    " and its value
// with the chevron; the value's tag holds its seconds), the people (member rows, the add row
// "负责人       必填", a thin line, "协办人       " and the co-handler field), the picture row,
// a gap of 180 dp and the two buttons, 50 dp high. The screen's handlers get the taps.
struct AndroidTraceForm {
    struct Handlers {
        std::function<void()> onDeadlineClick;
        std::function<void()> onAddManagerClick;
        std::function<void()> onCoHandlersClick;
        std::function<void()> onLeftButton;
        std::function<void()> onRightButton;
    };
    // The plugin's pictures: the chevron "rightImg.png" and the member rows' "delete.png".
    struct Images {
        android::DrawablePtr chevron;
        android::DrawablePtr deleteMark;
    };
    void build(android::Activity* act, const std::string& leftButton, const std::string& rightButton, Handlers handlers,
               const Images& images);

    android::LinearLayoutPtr view;
    android::EditTextPtr name, explain;
    android::TextViewPtr deadline;
    android::LinearLayoutPtr pictureRow;
    AndroidTracePeople people;

    // The checks of a submission, in order: the toast of the first that fails.
    std::optional<std::string> firstProblem() const;

    // The trace upload of the form (AndroidTraceUpload.h) through the form's send, one at a time:
    // none starts while one is under way, until the host tells how it ended; the busy
    // indicator "提示" / "提交申请" stands until then. Its end does to the screen what `atEnd`
    // says, after `ended` has heard of it; an upload that did not go through (a failed transfer
    // or a refusal, which the host has toasted) leaves the form as it was, values and pictures.
    // Whether it started.
    bool upload(android::ColumnView* view, const android::ImageTable& table, const AndroidTraceUpload& u, AtEnd atEnd,
                FormSend::Ended ended = nullptr);
    bool uploading() const { return send_.underWay(); }

    // The commands both forms answer alike: the end of the form's upload (above), the image
    // request (the picture chooser opens), the image chosen (param1, a local file, joins the
    // table) and the close request (the screen closes; as the end of an upload that did not go
    // through, the form stays). A completion command that ends no upload of the form changes
    // nothing. Whether the command was one of them.
    bool formCommand(android::Activity* act, android::ImageTable* table, int cmdId, const android::CommandParam& param1);

private:
    FormSend send_;
};

}  // namespace vm::common::servicetrace
