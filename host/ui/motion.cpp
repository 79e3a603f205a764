/*
 * Decides whether animations are skipped; without a current application the variable is read anew
 * on each call, and text other than "1" or "0" counts as unset, hence false.
 */
#include "host/ui/motion.h"

#include <cstdlib>
#include <string_view>

#include "host/ui/application.h"

namespace host {

std::optional<bool> ReduceMotionVariable() {
    const char* value = std::getenv("ZOVA_REDUCE_MOTION");
    if (value == nullptr) return std::nullopt;
    const std::string_view text(value);
    if (text == "1") return true;
    if (text == "0") return false;
    return std::nullopt;
}

bool MotionReduced() {
    if (const Application* app = Application::Current()) return app->ReduceMotion();
    return ReduceMotionVariable().value_or(false);
}

}  // namespace host
