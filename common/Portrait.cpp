/*
 * Reads the host from the current settings at every call and percent-encodes only the uid.
 */
#include "common/Portrait.h"

#include "common/Text.h"
#include "host/sim/Services.h"

namespace vm::common {

std::string userPortraitUrl(const std::string& uid) {
    return "http://" + sim::Services::current().settings().serviceHost + "/userFaceImage.jsp?uid=" + percentEncode(uid) +
           "&subnail=1";
}

}  // namespace vm::common
