#pragma once
// The polling engine of name_follow.h: compares the name's status every kPollInterval.

#include <memory>
#include <string>

#include "host/system/name_follow.h"

namespace host {

// Null when no thread can be made. standingTrouble, when given, is part of the follow's trouble
// for as long as it lives (why it polls rather than watches).
std::unique_ptr<NameFollow> StartPollingFollow(const std::string& fileName,
                                               NameFollowCallbacks callbacks,
                                               std::string standingTrouble = {});

}  // namespace host
