#pragma once

#include <string>

namespace vm::common {

// A member's picture: "userFaceImage.jsp" on the service's host with "uid" (percent-encoded)
// and "subnail=1".
std::string userPortraitUrl(const std::string& uid);

}  // namespace vm::common
