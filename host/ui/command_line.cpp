/*
 * Turns argv into either a checked command line or the status to exit with. ReadCommandLine drops
 * the program's name and hands the rest to ParseCommandLine, which prints nothing; ReadCommandLine
 * then prints what the outcome calls for. Arguments are read left to right and the first that
 * settles the outcome ends the reading, so operands are counted only when the loop reaches its
 * end.
 */
#include "host/ui/command_line.h"

#include <algorithm>
#include <cstdio>

namespace host {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;

const OptionRule* FindRule(const CommandLineRules& rules, std::string_view name) {
    const auto rule = std::find_if(rules.Options.begin(), rules.Options.end(),
                                   [name](const OptionRule& r) { return r.Name == name; });
    return rule == rules.Options.end() ? nullptr : &*rule;
}

// A lone "-" is an operand, being one character long; "--" is an option, unknown unless a rule
// names it.
bool IsOption(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-';
}

// "usage: NAME FORM1\n       NAME FORM2\n".
void PrintSynopsis(std::FILE* to, const ProgramUsage& usage) {
    std::string_view forms = usage.Synopsis;
    const char* lead = "usage:";
    while (true) {
        const std::size_t end = forms.find('\n');
        const std::string_view form = forms.substr(0, end);
        std::fprintf(to, "%s %.*s%s%.*s\n", lead, static_cast<int>(usage.Name.size()),
                     usage.Name.data(), form.empty() ? "" : " ", static_cast<int>(form.size()),
                     form.data());
        lead = "      ";
        // A newline at the very end starts no further form: for "A\nB\n" the second round has
        // "B\n" left, end is 1, and 1 + 1 equals its size of 2.
        if (end == std::string_view::npos || end + 1 == forms.size()) break;
        forms.remove_prefix(end + 1);
    }
}

void PrintHelp(const ProgramUsage& usage) {
    PrintSynopsis(stdout, usage);
    if (!usage.Description.empty()) {
        std::fprintf(stdout, "\n%.*s", static_cast<int>(usage.Description.size()),
                     usage.Description.data());
        if (usage.Description.back() != '\n') std::fputc('\n', stdout);
    }
    std::fprintf(stdout,
                 "\n  --help     print this and exit\n"
                 "  --version  print the version and exit\n");
}

}  // namespace

bool CommandLine::Has(std::string_view option) const {
    return std::any_of(options_.begin(), options_.end(),
                       [option](const auto& given) { return given.first == option; });
}

// An option that takes no value is stored with an empty one, so it gives an empty string when
// given and nullopt when not.
std::optional<std::string> CommandLine::Value(std::string_view option) const {
    for (const auto& [name, value] : options_) {
        if (name == option) return value;
    }
    return std::nullopt;
}

void CommandLine::AddOption(std::string_view name, std::string value) {
    options_.emplace_back(std::string(name), std::move(value));
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args,
                                   const CommandLineRules& rules) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view argument = args[i];
        // Checked before the rules, so --help works with operands missing, but a mistake further
        // left wins: "--frobnicate --help" reports the unknown option.
        if (argument == "--help") return HelpRequest{};
        if (argument == "--version") return VersionRequest{};
        if (!IsOption(argument)) {
            line.AddOperand(std::string(argument));
            continue;
        }
        // "--style=FILE" is "--style FILE".
        const std::size_t equals = argument.find('=');
        // Without '=' equals is npos and the name is the whole argument. The split is at the first
        // '=', so "--style=a=b" gives the value "a=b".
        const std::string_view name = argument.substr(0, equals);
        const OptionRule* rule = FindRule(rules, name);
        if (rule == nullptr) return UsageMistake{"unknown option " + std::string(name)};
        if (line.Has(name)) return UsageMistake{std::string(name) + " given twice"};
        if (!rule->TakesValue) {
            if (equals != std::string_view::npos) {
                return UsageMistake{std::string(name) + " takes no value"};
            }
            line.AddOption(name, {});
            continue;
        }
        if (equals != std::string_view::npos) {
            line.AddOption(name, std::string(argument.substr(equals + 1)));
            continue;
        }
        // A separate value may not look like an option, so "--style --help" is a mistake;
        // "--style=-x" does pass such a value, and "--style=" an empty one.
        if (i + 1 == args.size() || IsOption(args[i + 1])) {
            return UsageMistake{std::string(name) + " needs a value"};
        }
        line.AddOption(name, std::string(args[++i]));
    }
    const std::size_t count = line.Operands().size();
    if (count < rules.MinOperands) return UsageMistake{"missing operand"};
    if (count > rules.MaxOperands) {
        // MaxOperands is also the index of the first operand too many: with 1 allowed and a, b, c
        // given, b is named.
        return UsageMistake{"unexpected argument " + line.Operands()[rules.MaxOperands]};
    }
    return line;
}

std::variant<CommandLine, int> ReadCommandLine(int argc, char** argv, const ProgramUsage& usage,
                                               const CommandLineRules& rules) {
    // With an argc of 0 there is no name to skip, and min keeps the start from passing the end.
    const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    ParsedCommandLine parsed = ParseCommandLine(args, rules);
    if (auto* line = std::get_if<CommandLine>(&parsed)) return std::move(*line);
    if (std::holds_alternative<HelpRequest>(parsed)) {
        PrintHelp(usage);
        return kExitOk;
    }
    if (std::holds_alternative<VersionRequest>(parsed)) {
        std::fprintf(stdout, "%.*s (%.*s) %.*s\n", static_cast<int>(usage.Name.size()),
                     usage.Name.data(), static_cast<int>(usage.Package.size()),
                     usage.Package.data(), static_cast<int>(usage.Version.size()),
                     usage.Version.data());
        return kExitOk;
    }
    // UsageMistake is the one alternative left; a new one in ParsedCommandLine needs its own
    // branch above, or std::get throws.
    return ReportUsageMistake(usage, std::get<UsageMistake>(parsed).Message);
}

int ReportUsageMistake(const ProgramUsage& usage, std::string_view message) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(usage.Name.size()), usage.Name.data(),
                 static_cast<int>(message.size()), message.data());
    PrintSynopsis(stderr, usage);
    std::fprintf(stderr, "Try '%.*s --help' for more.\n", static_cast<int>(usage.Name.size()),
                 usage.Name.data());
    return kExitUsage;
}

}  // namespace host
