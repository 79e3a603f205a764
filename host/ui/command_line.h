#pragma once
// The command line of a program built on the host, read the way users expect of a Unix tool.
//
// --help prints the usage on standard output and ends the program with 0; --version prints the
// program's name, package and version and ends with 0; an unknown option, an option without its
// value, a missing or an extra operand prints what is wrong and the usage on standard error and
// ends with 2. Options may come before, between or after the operands, and an option's value
// after it or after '=' ("--style FILE", "--style=FILE"). An argument that starts with '-' is
// always an option, never an operand, so a mistyped option never becomes a file or folder name;
// "./-name" names such a file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// What a program says about itself.
struct ProgramUsage {
    std::string_view Name;         // starts every message: "screenshot"
    std::string_view Synopsis;     // the forms after the name, one a line: "[--style FILE] OUTDIR"
    std::string_view Description;  // what --help prints below the synopsis; may be empty
    std::string_view Package;      // --version: "NAME (PACKAGE) VERSION"
    std::string_view Version;      // "0.2.0"
};

// An option a program takes beside --help and --version.
struct OptionRule {
    std::string_view Name;    // "--style"
    bool TakesValue = false;  // whether the next argument is its value
};

// What a program's command line may hold.
struct CommandLineRules {
    std::vector<OptionRule> Options;  // beside --help and --version, which every program has
    // How many operands (arguments that are not options or their values) it takes.
    std::size_t MinOperands = 0;
    std::size_t MaxOperands = 0;
};

// A command line that keeps the rules.
class CommandLine {
  public:
    // The operands in their order, and whether an option was given.
    const std::vector<std::string>& Operands() const { return operands_; }
    bool Has(std::string_view option) const;
    // The value of an option that takes one; nothing when it was not given.
    std::optional<std::string> Value(std::string_view option) const;

    // What ParseCommandLine fills it with.
    void AddOperand(std::string operand) { operands_.push_back(std::move(operand)); }
    void AddOption(std::string_view name, std::string value);

  private:
    std::vector<std::string> operands_;
    std::vector<std::pair<std::string, std::string>> options_;
};

// What the arguments ask for, before anything is printed: --help, --version, or a mistake.
struct HelpRequest {};
struct VersionRequest {};

// A command line that breaks the rules, and how.
struct UsageMistake {
    std::string Message;  // "unknown option --frobnicate"
};
// A command line that keeps the rules, or what the arguments asked for instead.
using ParsedCommandLine = std::variant<CommandLine, HelpRequest, VersionRequest, UsageMistake>;

// args are the arguments after the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args,
                                   const CommandLineRules& rules);

// Parses argv and answers --help, --version and mistakes as the top of this file says: the
// command line to run with, or the status the program should exit with now.
std::variant<CommandLine, int> ReadCommandLine(int argc, char** argv, const ProgramUsage& usage,
                                               const CommandLineRules& rules);

// For a mistake only the program can see (a subcommand's operands): prints "NAME: message" and
// the usage on standard error and returns 2, the status to exit with.
int ReportUsageMistake(const ProgramUsage& usage, std::string_view message);

}  // namespace host

ZOVA_PUBLIC_END
