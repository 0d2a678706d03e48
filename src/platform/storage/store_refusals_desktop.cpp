#include "platform/storage/files.h"

namespace vf {

int StoreRefusals() { return 0; }

}  // namespace vf
