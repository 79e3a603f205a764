/*
 * Checks the command-line parser against one fixed set of rules, kRules, which every test reaches
 * through Parse. The parser's answer is a variant of a parsed line, a usage mistake, a help
 * request or a version request, so each test first settles which alternative it got and then looks
 * inside.
 */
#include "host/ui/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// A tool with one option that takes a value, one flag and one or two operands.
const host::CommandLineRules kRules = {{{"--style", true}, {"--force", false}}, 1, 2};

host::ParsedCommandLine Parse(std::vector<std::string_view> args) {
    return host::ParseCommandLine(args, kRules);
}

struct MistakeCase {
    std::vector<std::string_view> Args;
    std::string Message;
};

// Where several readings are possible the table fixes one: a separate argument starting with '-'
// is not taken as the value of --style, and an unknown option is named without its "=1".
TEST(CommandLineTest, MistakesAreNamed) {
    const MistakeCase cases[] = {
        {{}, "missing operand"},
        {{"a", "b", "c"}, "unexpected argument c"},
        {{"--frobnicate", "a"}, "unknown option --frobnicate"},
        // A folder or file name that starts with '-' is an option, never an operand.
        {{"-x"}, "unknown option -x"},
        {{"a", "--style"}, "--style needs a value"},
        {{"--style", "--force", "a"}, "--style needs a value"},
        {{"--force", "a", "--force"}, "--force given twice"},
        {{"--force=yes", "a"}, "--force takes no value"},
        {{"--frobnicate=1", "a"}, "unknown option --frobnicate"},
    };
    for (const MistakeCase& c : cases) {
        const host::ParsedCommandLine parsed = Parse(c.Args);
        // Stops the test here, since std::get would throw on any other alternative.
        ASSERT_TRUE(std::holds_alternative<host::UsageMistake>(parsed)) << c.Message;
        EXPECT_EQ(std::get<host::UsageMistake>(parsed).Message, c.Message);
    }
}

// Three operands are one too many for kRules, yet --help after them still gives the help request
// and not a mistake.
TEST(CommandLineTest, HelpAndVersionWinWhereverTheyStand) {
    EXPECT_TRUE(std::holds_alternative<host::HelpRequest>(Parse({"--help"})));
    EXPECT_TRUE(std::holds_alternative<host::HelpRequest>(Parse({"a", "b", "c", "--help"})));
    EXPECT_TRUE(std::holds_alternative<host::VersionRequest>(Parse({"--version"})));
}

TEST(CommandLineTest, OptionsAndOperandsInAnyOrder) {
    const host::ParsedCommandLine parsed = Parse({"one", "--style", "blue.tzs", "-", "--force"});
    ASSERT_TRUE(std::holds_alternative<host::CommandLine>(parsed));
    const host::CommandLine& line = std::get<host::CommandLine>(parsed);
    // A lone "-" is an operand, unlike "-x", and operands keep their order with the options taken
    // out.
    EXPECT_EQ(line.Operands(), (std::vector<std::string>{"one", "-"}));
    EXPECT_EQ(line.Value("--style"), "blue.tzs");
    EXPECT_TRUE(line.Has("--force"));
    // An option that was not given has no value, which differs from the empty value of "--style="
    // below.
    EXPECT_EQ(std::get<host::CommandLine>(Parse({"one"})).Value("--style"), std::nullopt);
    // The value after '=' may be empty or start with '-'.
    EXPECT_EQ(std::get<host::CommandLine>(Parse({"--style=-x.tzs", "a"})).Value("--style"),
              "-x.tzs");
    EXPECT_EQ(std::get<host::CommandLine>(Parse({"a", "--style="})).Value("--style"), "");
}

}  // namespace
