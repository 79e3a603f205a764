#pragma once
// The folder the running program's file lies in, where VIRErEzid looks for style files first.

#include <string>

namespace demo {

// The program file's full path up to and including its last "/"; empty when the system does
// not tell (the dialogs then start in the current folder).
std::string ProgramFolder();

}  // namespace demo
