// One libFuzzer program per target: RAGFIELD_FUZZ_TARGET names the target (FuzzTargets.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FuzzTargets.h"

namespace {
const rf::fuzz::Target* g_target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rf::fuzz::Initialize();
    g_target = rf::fuzz::FindTarget(RAGFIELD_FUZZ_TARGET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (g_target) g_target->run(data, size);
    return 0;
}
