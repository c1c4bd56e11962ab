/*
 * Fills an archived project's card, creating the shared labels on the first applyData and only
 * changing their texts on later calls.
 */
#include "ios/VMKPigeonhole.h"

#include "ios/ProjectRowParts.h"

namespace plugin_10034 {

void VMKPigeonhole::applyData(const vm::Json& row) {
    if (!name_) {
        ProjectRowLine lines = buildRowLines(*this, "完成", frame().width - 10);
        name_ = lines.name;
        done_ = lines.done;
        range_ = lines.range;
        place_ = lines.place;
    }
    fillRowLines(ProjectRowLine{name_, done_, range_, place_}, row);
}

}  // namespace plugin_10034
