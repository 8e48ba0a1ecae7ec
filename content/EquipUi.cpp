#include "content/EquipUi.h"

namespace content {

void BuildEquipUi() {}

}  // namespace content
