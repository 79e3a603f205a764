/*
 * Detects which instruction-set paths the processor supports, keeps one as the process-wide
 * choice, and hands out the matching kernel table. The first use of the choice reads ZOVA_SIMD and
 * steps down from that cap to a path detection accepts; later changes to the variable have no
 * effect. Kernels() reads the choice on each call, so a reference obtained earlier still points at
 * the old table after UseSimdPath switches paths.
 */
#include "pack/render/processor.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "pack/render/simd_kernels.h"

namespace zova {
namespace {

// Indexed by SimdPath's numeric value, so the order must match the enum; the assertion checks the
// count alone.
constexpr const char* kNames[] = {"portable", "avx2", "avx512"};
static_assert(std::size(kNames) == static_cast<std::size_t>(SimdPath::Count));

bool Detect(SimdPath path) {
#if defined(__x86_64__)
    switch (path) {
        case SimdPath::Avx512:
            return __builtin_cpu_supports("avx512f") != 0 &&
                   __builtin_cpu_supports("avx512bw") != 0 &&
                   __builtin_cpu_supports("avx512dq") != 0 &&
                   __builtin_cpu_supports("avx512vl") != 0 &&
                   __builtin_cpu_supports("avx512vbmi") != 0 && Detect(SimdPath::Avx2);
        case SimdPath::Avx2:
            return __builtin_cpu_supports("avx2") != 0;
        default:
            break;
    }
#endif
    return path == SimdPath::Portable;
}

// The highest path ZOVA_SIMD allows; an unknown name is reported and allows every path.
SimdPath CapOfEnvironment() {
    const char* value = std::getenv("ZOVA_SIMD");
    if (value == nullptr || *value == '\0') return SimdPath::Avx512;
    if (const std::optional<SimdPath> named = SimdPathNamed(value)) return *named;
    std::fprintf(stderr, "ZOVA_SIMD=%s is none of portable, avx2, avx512: not capping the path\n",
                 value);
    return SimdPath::Avx512;
}

std::atomic<SimdPath>& Chosen() {
    static std::atomic<SimdPath> chosen{BestPathUpTo(CapOfEnvironment())};
    return chosen;
}

const SimdKernels& KernelsOf(SimdPath path) {
#if defined(__x86_64__)
    if (path == SimdPath::Avx512) return kAvx512Kernels;
    if (path == SimdPath::Avx2) return kAvx2Kernels;
#endif
    (void)path;
    return kPortableKernels;
}

}  // namespace

const char* SimdPathName(SimdPath path) {
    const auto i = static_cast<std::size_t>(path);
    return i < std::size(kNames) ? kNames[i] : "unknown";
}

bool ProcessorRuns(SimdPath path) {
    // Entries follow the enum's order and are detected once, on the first call; the bound check
    // below makes Count false.
    static const bool runs[] = {Detect(SimdPath::Portable), Detect(SimdPath::Avx2),
                                Detect(SimdPath::Avx512)};
    const auto i = static_cast<std::size_t>(path);
    return i < std::size(runs) && runs[i];
}

std::optional<SimdPath> SimdPathNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (name == kNames[i]) return static_cast<SimdPath>(i);
    }
    return std::nullopt;
}

SimdPath BestPathUpTo(SimdPath cap) {
    auto path = cap;
    // Relies on the enum running slowest first: with cap Avx512 (2) on a processor that stops at
    // AVX2, 2 fails and 1 is returned. Portable ends the loop, whatever detection says.
    while (path != SimdPath::Portable && !ProcessorRuns(path)) {
        path = static_cast<SimdPath>(static_cast<int>(path) - 1);
    }
    return path;
}

SimdPath ChosenSimdPath() {
    return Chosen().load(std::memory_order_relaxed);
}

void UseSimdPath(SimdPath path) {
    // A path the processor can't run is ignored silently, leaving the earlier choice in place.
    if (ProcessorRuns(path)) Chosen().store(path, std::memory_order_relaxed);
}

const SimdKernels& Kernels() {
    return KernelsOf(ChosenSimdPath());
}

std::string ProcessorName() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.rfind("model name", 0) != 0) continue;
        const std::size_t colon = line.find(':');
        // Skips the colon and the character after it; the length test keeps substr from throwing
        // on a short line.
        if (colon != std::string::npos && colon + 2 <= line.size()) return line.substr(colon + 2);
    }
#if defined(__x86_64__)
    return "x86-64";
#elif defined(__aarch64__)
    return "aarch64";
#else
    return "unknown processor";
#endif
}

}  // namespace zova
