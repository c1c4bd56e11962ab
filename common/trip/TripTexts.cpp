#include "common/trip/TripTexts.h"

namespace vm::common::trip {

std::string route(const std::string& starting, const std::string& destination, sim::Os os) {
    return starting + (os == sim::Os::Ios ? " - " : "-") + destination;
}

}  // namespace vm::common::trip
