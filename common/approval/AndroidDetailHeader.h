#pragma once

#include <array>
#include <utility>

#include "host/android/Activity.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::common::approval {

// The head of an Android application detail, padded 10 all round: the proposer's portrait, 50
// by 50, showing the feature's picture until the user's has loaded, and at its right two lines,
// each a text at the left and one aligned right. The left texts take the rest of their line
// (Weighted) or are as wide as their text (AsWide, the leave detail's).
enum class HeaderLeft { AsWide, Weighted };
using HeaderLine = std::pair<android::TextViewPtr*, android::TextViewPtr*>;

// Makes the portrait and the four texts into the screen's fields and gives the head.
android::LinearLayoutPtr buildDetailHeader(android::Activity* act, const android::DrawablePtr& placeholder,
                                           android::ImageViewPtr& portrait, const std::array<HeaderLine, 2>& lines,
                                           HeaderLeft left = HeaderLeft::Weighted);

}  // namespace vm::common::approval
