// The test process's own resident memory.
#pragma once

namespace veskor::testing {

// VmRSS of this process in kB, -1 if /proc cannot tell.
long ResidentKb();

} // namespace veskor::testing
