#include "app/BuiltInClasses.h"

namespace ry {

void registerBuiltInClasses() {}

} // namespace ry
