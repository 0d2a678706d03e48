/*
 * Holds one process-wide flag, true until `SetAtDesk` first clears it.
 */
#include "platform/input/input_source.h"

namespace vf {
namespace {

bool atDesk = true;

}  // namespace

bool InputSource::AtDesk() { return atDesk; }
void InputSource::SetAtDesk(bool now) { atDesk = now; }

}  // namespace vf
