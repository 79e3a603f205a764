// The tzstyle tool, run as a process on files in a fresh folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pack/style/style.h"
#include "pack/style/style_file.h"
#include "tests/pack/style/temp_folder.h"

namespace {

// Runs the tzstyle program through the shell and judges it by its exit code, its two output
// streams and the files it leaves behind. A typical test makes a style file with "new" or
// SaveLoadStyle, lets a command act on it, then reads the file back in this process and compares.
// SaveLoadStyle saves when its last argument is true and loads when it is false. Since the shell
// parses the argument string, a "$" or a space inside a value has to be quoted for it.
struct ToolRun {
    // -1 when the process did not end by a normal exit, which matches neither the 0 nor the 1 that
    // tests expect.
    int ExitCode;
    std::string Out;
    std::string Err;
};

class TzstyleTest : public ::testing::Test {
  protected:
    // Runs tzstyle with arguments (a shell word list); stdout and stderr are kept apart.
    ToolRun Tzstyle(const std::string& arguments) {
        // Both names are reused by every run in a test, so each run overwrites the last one's
        // output; the result holds the contents as strings and stays valid.
        const std::string out = folder.File("stdout");
        const std::string err = folder.File("stderr");
        const std::string command =
            std::string(TZSTYLE_PATH) + " " + arguments + " >" + out + " 2>" + err;
        // std::system returns a wait status, not the exit code, hence the WIFEXITED and
        // WEXITSTATUS macros.
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempFolder::Read(out),
                TempFolder::Read(err)};
    }

    // Must stay declared before file, whose initialiser uses it: members are initialised in order
    // of declaration.
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
};

TEST_F(TzstyleTest, NewWritesTheDefaultStyle) {
    const ToolRun run = Tzstyle("new " + file);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Ties the tool to the library's writer; the exact characters are pinned by StyleTextTest.
    EXPECT_EQ(TempFolder::Read(file), StyleToText(*NewTzStyle()));
}

TEST_F(TzstyleTest, ShowPrintsEveryFieldInFileOrder) {
    auto style = NewTzStyle();
    style->Font.Height = -11;
    style->AnimSpeed = 3;
    style->Font.Face = "Say \"hi\"";
    // 0x99 is 153, a system colour index that show has no name for, so it prints the number.
    // 0x8000000F below has one and prints as COLOR_BTNFACE.
    zova::SetHotEndColor(*style->ControlScheme, 0x80000099);
    ASSERT_TRUE(SaveLoadStyle(*style, file, true));
    const ToolRun run = Tzstyle("show " + file);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // The stored value is blue-green-red, while rgb() lists red first: 00D1BEAF has red 0xAF =
    // 175, green 0xBE = 190 and blue 0xD1 = 209.
    EXPECT_EQ(run.Out,
              "NormalStartColor 00FFFFFF rgb(255, 255, 255)\n"
              "NormalEndColor 00D1BEAF rgb(175, 190, 209)\n"
              "HotStartColor 00FFFFFF rgb(255, 255, 255)\n"
              "HotEndColor 80000099 system colour 153\n"
              "DownStartColor 00C6CFD6 rgb(214, 207, 198)\n"
              "DownEndColor 00EBF3F7 rgb(247, 243, 235)\n"
              "HotTextColor 00FF0000 rgb(0, 0, 255)\n"
              "BorderColor 00808080 rgb(128, 128, 128)\n"
              "ShadowColor 00FFFFFF rgb(255, 255, 255)\n"
              "ShowFocusRect 1\n"
              "HotTrack 0\n"
              "PressInset 1\n"
              "TextShadow 1\n"
              "MarkColor 00008000 rgb(0, 128, 0)\n"
              "AnimSpeed 3\n"
              "PanelFrameColor 00808080 rgb(128, 128, 128)\n"
              "PanelOuterColor 8000000F COLOR_BTNFACE\n"
              "FontCharSet 1\n"
              "FontColor 80000008 COLOR_WINDOWTEXT\n"
              "FontHeight -11\n"
              "FontFace \"Say \\\"hi\\\"\"\n");
}

TEST_F(TzstyleTest, SetChangesTheNamedFieldsAndSaves) {
    ASSERT_EQ(Tzstyle("new " + file).ExitCode, 0);
    // One command mixes the accepted colour forms: a system colour name, decimal R,G,B, HTML hex
    // and the file's own hex with "$". The backslash stops the shell from expanding $0, and the
    // single quotes keep the face name with its space in one argument.
    const ToolRun run = Tzstyle("set " + file +
                                " BorderColor=COLOR_BTNSHADOW MarkColor=1,2,3 HotEndColor=#EFCDAB"
                                " ShadowColor=\\$00000010 HotTrack=1 AnimSpeed=2 FontHeight=-13"
                                " 'FontFace=DejaVu Sans'");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    auto style = NewTzStyle();
    ASSERT_TRUE(SaveLoadStyle(*style, file, false));
    EXPECT_EQ(style->ControlScheme->BorderColor, 0x80000010u);
    // 1,2,3 is red, green, blue, so red lands in the lowest byte.
    EXPECT_EQ(style->MarkColor, 0x00030201u);
    EXPECT_EQ(style->ControlScheme->HotEndColor, 0x00ABCDEFu);
    EXPECT_EQ(style->ControlScheme->ShadowColor, 0x00000010u);
    EXPECT_EQ(style->HotTrack, 1);
    EXPECT_EQ(style->AnimSpeed, 2);
    EXPECT_EQ(style->Font.Height, -13);
    EXPECT_EQ(style->Font.Face, "DejaVu Sans");
}

TEST_F(TzstyleTest, CheckPrintsOneLinePerFindingAndFailsOnlyWithFindings) {
    ASSERT_EQ(Tzstyle("new " + file).ExitCode, 0);
    // Without --force, set refuses a speed above 3, and check would have nothing to say about it.
    ASSERT_EQ(Tzstyle("set " + file + " AnimSpeed=9 --force").ExitCode, 0);
    const ToolRun failing = Tzstyle("check " + file);
    EXPECT_EQ(failing.ExitCode, 1);
    // The default look's end is too dark for grey disabled captions and the green mark.
    EXPECT_EQ(failing.Out.substr(0, failing.Out.find(':')), "NormalStartColor, NormalEndColor");
    // The leading line break requires the finding to start a line of its own, after the one for
    // the colours.
    EXPECT_NE(failing.Out.find("\nAnimSpeed: The fade speed 9 is outside 0 to 3"),
              std::string::npos)
        << failing.Out;
    // Two findings come from the default colours and one from the speed. A change to the default
    // look or to the colour checks can alter this count.
    EXPECT_EQ(std::count(failing.Out.begin(), failing.Out.end(), '\n'), 3);

    const ToolRun passing = Tzstyle("check " + std::string(ZOVA_SOURCE_DIR) + "/styles/warm.tzs");
    EXPECT_EQ(passing.ExitCode, 0) << passing.Out;
    EXPECT_EQ(passing.Out, "");
}

TEST_F(TzstyleTest, PreviewDrawsTheSheetIntoAPngOrNeedsADisplay) {
    ASSERT_EQ(Tzstyle("new " + file).ExitCode, 0);
    const std::string png = folder.File("sheet.png");
    const ToolRun drawn = Tzstyle("preview " + file + " --png " + png);
    EXPECT_EQ(drawn.ExitCode, 0) << drawn.Err;
    // The 8-byte PNG signature contains no NUL, so comparing with a plain literal covers all of
    // it.
    EXPECT_EQ(TempFolder::Read(png).substr(0, 8), "\x89PNG\r\n\x1A\n");

    // With a display the window would open and wait for the user.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        // The run must end by itself with a message, because std::system waits until the tool is
        // done.
        const ToolRun windowed = Tzstyle("preview " + file);
        EXPECT_EQ(windowed.ExitCode, 1);
        EXPECT_NE(windowed.Err, "");
    }
}

TEST_F(TzstyleTest, ErrorsAreReportedAndLeaveTheFileAsItWas) {
    ASSERT_EQ(Tzstyle("new " + file).ExitCode, 0);
    const std::string before = TempFolder::Read(file);
    // Each entry must be refused on its own. 4294967296 is 2^32, one more than 32 bits can hold,
    // and the 33-byte name is one byte over what the writer keeps.
    const std::string badAssignments[] = {
        "Colour=00FFFFFF",                   // unknown name
        "HotTrack=2",                        // a flag is 0 or 1
        "AnimSpeed=256",                     // a byte
        "FontHeight=-",                      // not a number
        "FontHeight=4294967296",             // beyond 32 bits
        "MarkColor=123456789",               // nine hex digits
        "MarkColor=1,2",                     // two parts
        "MarkColor=COLOR_NONE",              // no such system colour
        "BorderColor",                       // no value
        "FontFace=" + std::string(33, 'x'),  // 33 bytes
        "MarkColor=0xFF0000",                // red to a reader, blue to the file
        "MarkColor=#FF00",                   // five digits short of HTML's six
        "MarkColor=#GG0000",                 // not hex
        "AnimSpeed=4",                       // beyond the fade speeds
        "FontHeight=1001",                   // no font size
        "FontHeight=-1001",
    };
    for (const std::string& assignment : badAssignments) {
        SCOPED_TRACE(assignment);
        // A valid change first: nothing of it may be saved either.
        const ToolRun run = Tzstyle("set " + file + " HotTrack=1 '" + assignment + "'");
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_NE(run.Err, "");
        // Equality with the earlier content proves that HotTrack=1 was not saved, so set has to
        // accept all assignments before it writes.
        EXPECT_EQ(TempFolder::Read(file), before);
        if (assignment.starts_with("MarkColor=")) {
            EXPECT_NE(run.Err.find("R,G,B"), std::string::npos) << "the forms are listed";
            EXPECT_NE(run.Err.find("#RRGGBB"), std::string::npos) << run.Err;
        }
    }
}

TEST_F(TzstyleTest, ColoursAreTakenAsRgbOrHtmlOrTheFilesOwnValue) {
    ASSERT_EQ(Tzstyle("new " + file).ExitCode, 0);
    struct Case {
        const char* Value;
        host::Color Expected;  // blue-green-red, as the file holds it
    };
    // HTML order is turned round for the file: #102030 has red 0x10, green 0x20 and blue 0x30 and
    // is stored as 0x00302010. Plain hex is taken as the file's value, unturned, and may be
    // shorter than 8 digits: FF is 0x000000FF, which is red.
    const Case cases[] = {
        {"255,0,0", 0x000000FF}, {"#FF0000", 0x000000FF},     {"'#0000ff'", 0x00FF0000},
        {"#102030", 0x00302010}, {"\\$000000FF", 0x000000FF}, {"FF", 0x000000FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        const ToolRun run = Tzstyle("set " + file + " MarkColor=" + c.Value);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        auto style = NewTzStyle();
        ASSERT_TRUE(SaveLoadStyle(*style, file, false));
        EXPECT_EQ(style->MarkColor, c.Expected);
    }
}

TEST_F(TzstyleTest, ValuesCheckWouldCallAbsurdNeedForce) {
    ASSERT_EQ(Tzstyle("new " + file).ExitCode, 0);
    // --force lifts the limits on sense, not on storage: 200 is above the top speed of 3 but still
    // fits the byte. The option works before the assignments here and after them in other tests.
    const ToolRun run = Tzstyle("set " + file + " --force AnimSpeed=200 FontHeight=-5000");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    auto style = NewTzStyle();
    ASSERT_TRUE(SaveLoadStyle(*style, file, false));
    EXPECT_EQ(style->AnimSpeed, 200);
    EXPECT_EQ(style->Font.Height, -5000);
}

// What a user may point the tool at by mistake; set must leave it whole unless forced.
TEST_F(TzstyleTest, SetAndNewLeaveAFileThatIsNotAStyleFileAlone) {
    auto flagged = StyleToText(*NewTzStyle());
    // TextToStyle alone would accept this text and read the flag as 0, so the refusal has to come
    // from a stricter check in the tool. The 140 letters 'a' are similar: they are valid hex
    // digits, but no flags.
    flagged[72] = 'x';  // the first flag
    const std::string sources[] = {
        TempFolder::Read(std::string(ZOVA_SOURCE_DIR) + "/README.md"),
        TempFolder::Read(std::string(ZOVA_SOURCE_DIR) + "/docs/images/preview.png"),
        std::string(140, 'a'),
        flagged,
    };
    for (const std::string& content : sources) {
        SCOPED_TRACE(content.substr(0, 20));
        // Longer than the fixed part, so a refusal cannot be down to length alone.
        ASSERT_GT(content.size(), 132u);
        const std::string other = folder.File("other.file");
        TempFolder::Write(other, content);
        const ToolRun set = Tzstyle("set " + other + " AnimSpeed=2");
        EXPECT_EQ(set.ExitCode, 1);
        EXPECT_NE(set.Err.find("does not look like a style file"), std::string::npos) << set.Err;
        // new refuses any existing file, whatever it holds, unless forced.
        const ToolRun made = Tzstyle("new " + other);
        EXPECT_EQ(made.ExitCode, 1);
        EXPECT_NE(made.Err.find("exists"), std::string::npos) << made.Err;
        EXPECT_EQ(TempFolder::Read(other), content);
    }
    const std::string letters = folder.File("letters.txt");
    TempFolder::Write(letters, std::string(140, 'a'));
    EXPECT_EQ(Tzstyle("set " + letters + " AnimSpeed=2 --force").ExitCode, 0);
    // The forced set reads the first 132 letters as fields and the other 8 as the face name, so
    // the file keeps its length of 140 but now holds a written style.
    EXPECT_EQ(TempFolder::Read(letters).size(), 132u + 8u) << "rewritten as a style";
    EXPECT_EQ(Tzstyle("new " + letters + " --force").ExitCode, 0);
    EXPECT_EQ(TempFolder::Read(letters), StyleToText(*NewTzStyle()));
}

TEST_F(TzstyleTest, AMissingFileOrBadCommandIsAnError) {
    // Nothing in this test creates file, so show, set, check and preview all meet a missing one.
    // The lone "show" is wrapped in std::string because a braced list in a range-for needs
    // elements of one type.
    for (const std::string& arguments :
         {"show " + file, "set " + file + " HotTrack=1", std::string("show"), "frobnicate " + file,
          "new " + folder.File("no/such/folder.tzs"), "check " + file, "preview " + file,
          "preview " + file + " --png"}) {
        SCOPED_TRACE(arguments);
        const ToolRun run = Tzstyle(arguments);
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_NE(run.Err, "");
    }
    // A failed set must not leave a new file behind either.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(TzstyleTest, ShowNamesWhatIsNotAStyleFile) {
    struct Case {
        std::string File;
        std::string Said;  // part of the message
    };
    const std::string empty = folder.File("empty.tzs");
    TempFolder::Write(empty, "");
    const std::string shortFile = folder.File("short.tzs");
    // 131 is one character short of the fixed part, the longest text that is still refused for its
    // length.
    TempFolder::Write(shortFile, StyleToText(*NewTzStyle()).substr(0, 131));
    const Case cases[] = {
        {empty, "holds 0 characters"},
        {shortFile, "holds 131 characters"},
        {"/proc/self/mem", "not a readable regular file"},  // every read of it fails
        {folder.Path().string(), "not a readable regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        const ToolRun run = Tzstyle("show " + c.File);
        EXPECT_EQ(run.ExitCode, 1) << "an error, not a crash";
        EXPECT_NE(run.Err.find("'" + c.File + "'"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(c.Said), std::string::npos) << run.Err;
        // The message belongs on stderr; stdout stays empty, so a script reading it gets no
        // half-printed style.
        EXPECT_EQ(run.Out, "");
    }
}

TEST_F(TzstyleTest, SetSaysWhenItShortensAFaceName) {
    auto style = NewTzStyle();
    style->Font.Face = std::string(31, 'a') + "\u00E9";  // 33 bytes, the last character 2
    // StyleToText would already cut the name, so the uncut one is appended to the 132-character
    // fixed part by hand.
    TempFolder::Write(file, StyleToText(*style).substr(0, 132) + style->Font.Face);
    const ToolRun run = Tzstyle("set " + file + " HotTrack=1");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Err.find("shortened"), std::string::npos) << run.Err;
    // 31 + 2 = 33 bytes is one too many, and the two-byte character goes as a whole, leaving 31. A
    // long name already in the file is only shortened with a notice, whereas one given as
    // FontFace= is refused.
    EXPECT_EQ(TempFolder::Read(file).substr(132), std::string(31, 'a'));

    const ToolRun again = Tzstyle("set " + file + " HotTrack=0");
    EXPECT_EQ(again.ExitCode, 0);
    EXPECT_EQ(again.Err, "") << "a name that fits is not mentioned";
}

}  // namespace
