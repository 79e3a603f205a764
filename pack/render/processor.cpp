#include "pack/render/processor.h"

namespace zova {

bool HasAvx512Bytes() {
    static const bool has = __builtin_cpu_supports("avx512bw") != 0 &&
                            __builtin_cpu_supports("avx512vl") != 0 &&
                            __builtin_cpu_supports("avx512vbmi") != 0;
    return has;
}

}  // namespace zova
