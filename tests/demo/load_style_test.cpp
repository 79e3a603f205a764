// "Load Style": the open-file request, and what a chosen file does to the controls. The ten
// registered controls take the style; every other control, and the second form, stay as they
// were. Files that cannot be read change nothing; garbage is read leniently and breaks nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "pack/core/control_data.h"
#include "pack/core/properties.h"
#include "pack/input/progress.h"
#include "pack/style/style_file.h"
#include "tests/demo/demo_fixture_support.h"
#include "tests/pack/style/temp_folder.h"

namespace demo::test {
namespace {

using MC = MainControl;

// The order has no meaning: the list serves for membership and for a set of rectangles.
// FormSplitter is the special entry, since the restyling test expects its font and scheme to stay
// as they are.
const std::vector<MainControl> kRegistered = {
    MC::Select1, MC::ProgressBar1, MC::Select2,   MC::Select3,      MC::CheckBox1,
    MC::Select4, MC::CheckBox2,    MC::LoadStyle, MC::RadioButton1, MC::FormSplitter,
};

// The tests recognise a restyled control by equality with these four values, so each must differ
// from what the controls have before a load. The font height, for example, is -12 against the
// form's -11.
constexpr host::Color kFileNormalStart = 0x00F0C8A0;
constexpr host::Color kFileNormalEnd = 0x00602000;
constexpr std::int32_t kFileFontHeight = -12;
constexpr std::uint8_t kFileAnimSpeed = 3;

bool IsRegistered(MainControl id) {
    return std::find(kRegistered.begin(), kRegistered.end(), id) != kRegistered.end();
}

// The picture tests share one order: take Baseline and RegisteredRects, load a file with
// LoadStyle, then let UnregisteredUnchanged compare the screen with that baseline. A baseline
// taken before the first click on Load Style would also differ by pointer and focus.
class DemoLoadStyleTest : public DemoTest {
  protected:
    // A blue style with a larger font, as a user would have saved it.
    std::string WriteBlueStyle() {
        // Starts from a complete new style, so the fields not set below keep its initial values in
        // the file.
        const std::unique_ptr<TzStyle> style = NewTzStyle();
        zova::SetNormalStartColor(*style->ControlScheme, kFileNormalStart);
        zova::SetNormalEndColor(*style->ControlScheme, kFileNormalEnd);
        zova::SetBorderColor(*style->ControlScheme, 0x00400000);
        style->TextShadow = 0;
        style->AnimSpeed = kFileAnimSpeed;
        style->Font.Face = "DejaVu Sans";
        style->Font.Height = kFileFontHeight;
        style->Font.FontColor = 0x00800000;
        const std::string path = folder.File("blue.tzs");
        // The last argument selects the direction: true saves, false loads. EXPECT is used because
        // gtest's ASSERT macros return without a value and would not compile in a function that
        // returns a string.
        EXPECT_TRUE(SaveLoadStyle(*style, path, true));
        return path;
    }

    // Load Style with the dialog answering path (cancelled for none), then the pointer stays on
    // the button and its fades end.
    void LoadStyle(std::optional<std::string> path) {
        // Queued before the click, because the click is what opens the dialog and asks for an
        // answer.
        if (path) dialogs.Files.push_back(*path);
        Click(MC::LoadStyle);
    }

    // Load Style cancelled once: the picture every later load is compared with, taken with the
    // pointer and the focus where the next load leaves them.
    host::Bitmap Baseline() {
        LoadStyle(std::nullopt);
        return Screen();
    }

    // Where the registered controls are now.
    std::vector<host::Rect> RegisteredRects() const {
        std::vector<host::Rect> rects;
        for (MainControl id : kRegistered) rects.push_back(main[id].VisibleRectInForm());
        return rects;
    }

    // No pixel outside the registered controls differs from before, whether a control covered
    // it before or covers it now (a new font re-sizes the auto-sized radio button).
    ::testing::AssertionResult UnregisteredUnchanged(const host::Bitmap& before,
                                                     std::vector<host::Rect> registered) {
        const std::vector<host::Rect> now = RegisteredRects();
        // The parameter is a copy, so adding the present rectangles leaves the caller's list as it
        // was, and a loop over several files can pass the same one again.
        registered.insert(registered.end(), now.begin(), now.end());
        const auto covered = [&registered](std::int32_t x, std::int32_t y) {
            return std::any_of(registered.begin(), registered.end(),
                               [x, y](const host::Rect& r) { return r.Contains(x, y); });
        };
        for (std::int32_t y = 0; y < before.Height(); ++y) {
            for (std::int32_t x = 0; x < before.Width(); ++x) {
                // Either condition clears a pixel: it lies in a registered rectangle, old or new,
                // or it has kept its colour. The first pixel that fails both is reported, going
                // row by row from the top.
                if (covered(x, y) || Screen().GetPixel(x, y) == before.GetPixel(x, y)) continue;
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // gtest builds a new fixture for each test, so every test gets its own folder.
    TempFolder folder;
};

// A cancelled dialog is enough here, since the request is recorded whatever the answer.
TEST_F(DemoLoadStyleTest, AsksForAStyleFileInTheProgramsFolderOverTheMainForm) {
    LoadStyle(std::nullopt);
    // Stops the test before the index below would reach into an empty list.
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    const host::OpenFileRequest& request = dialogs.Requests[0];
    EXPECT_EQ(request.Title, "");
    EXPECT_EQ(request.Filter, "styles (*.tzs)|*.tzs");
    // On Linux /proc/self/exe links to the running program, here the test itself, so the expected
    // folder is the one holding this executable. The trailing slash is part of the expected value.
    const std::string programFolder =
        std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(request.InitialFolder, programFolder);
    EXPECT_EQ(request.Owner, main.Form);
    EXPECT_TRUE(request.FileMustExist);
    EXPECT_TRUE(request.PathMustExist);
}

TEST_F(DemoLoadStyleTest, CancellingChangesNeitherTheStyleNorAnyControl) {
    const std::string styleBefore = StyleToText(*main.Style);
    std::vector<TzColorScheme> schemes;
    std::vector<host::Font> fonts;
    for (host::Control* control : main.Controls) {
        // Stores copies of the schemes, not pointers, so that a change to a live scheme would show
        // up in the comparison.
        if (TzColorScheme* scheme = zova::GetScheme(*control)) schemes.push_back(*scheme);
        fonts.push_back(control->GetFont());
    }
    LoadStyle(std::nullopt);
    EXPECT_EQ(StyleToText(*main.Style), styleBefore);
    // Schemes need their own index because only controls that have one were stored, while fonts
    // holds an entry per control. If controls 0 and 2 have schemes and 1 has none, control 2 is
    // compared with fonts[2] but schemes[1].
    std::size_t next = 0;
    for (std::size_t i = 0; i < kMainControlCount; ++i) {
        host::Control& control = *main.Controls[i];
        EXPECT_EQ(control.GetFont(), fonts[i]);
        if (TzColorScheme* scheme = zova::GetScheme(control)) {
            EXPECT_EQ(scheme->NormalStartColor, schemes[next].NormalStartColor);
            EXPECT_EQ(scheme->NormalEndColor, schemes[next].NormalEndColor);
            ++next;
        }
    }
}

TEST_F(DemoLoadStyleTest, AChosenFileRestylesTheTenRegisteredControlsAndNothingElse) {
    const std::string path = WriteBlueStyle();
    // Opens the second form so that its picture can be taken before the load. This has to come
    // before Baseline, which leaves the pointer and focus on Load Style.
    Click(MC::Form2);
    const host::Bitmap secondBefore = SecondScreen();
    const host::Bitmap before = Baseline();
    const std::vector<host::Rect> registered = RegisteredRects();
    LoadStyle(path);

    EXPECT_EQ(main.Style->ControlScheme->NormalStartColor, kFileNormalStart);
    for (std::size_t i = 0; i < kMainControlCount; ++i) {
        const auto id = static_cast<MainControl>(i);
        host::Control& control = main[id];
        SCOPED_TRACE(control.ClassName() + " " + control.Caption());
        const TzControlData* data = zova::GetControlData(control);
        // The splitter is registered but keeps its font and scheme; only its animation speed is
        // expected to follow the file, and that is checked only if it has control data.
        const bool restyled = IsRegistered(id) && id != MC::FormSplitter;
        // Comparing two truth values tests both directions: a restyled control must have the
        // file's height, and any other must not.
        EXPECT_EQ(control.GetFont().Height == kFileFontHeight, restyled);
        if (data != nullptr) {
            EXPECT_EQ(data->Scheme->NormalStartColor == kFileNormalStart, restyled);
            EXPECT_EQ(data->AnimSpeed == kFileAnimSpeed, IsRegistered(id));
        }
        if (restyled) {
            const host::Rect rect = control.VisibleRectInForm();
            // The stored values alone would not prove a repaint, so each restyled control must
            // also differ on screen from the baseline at the same place.
            EXPECT_FALSE(SamePixels(Screen(), rect, before, {rect.Left, rect.Top}))
                << "shows no change";
        }
    }
    EXPECT_TRUE(UnregisteredUnchanged(before, registered));
    // The second form follows no style; shown afresh, it paints as before.
    EXPECT_EQ(zova::GetControlData(*second.GlyphButton)->Scheme->NormalStartColor, 0x00FFFFFFu);
    EXPECT_EQ(second.GlyphButton->GetFont(), host::Font{});
    backend.RequestClose(second.Form->Window());
    Click(MC::Form2);
    EXPECT_TRUE(SamePixels(SecondScreen(), SecondScreen().Bounds(), secondBefore, {}));
}

TEST_F(DemoLoadStyleTest, LoadingTheSameFileTwiceLooksLikeLoadingItOnce) {
    const std::string path = WriteBlueStyle();
    LoadStyle(path);
    const host::Bitmap once = Screen();
    LoadStyle(path);
    EXPECT_TRUE(SamePixels(Screen(), Screen().Bounds(), once, {}));
    // Restyling must leave the bar's position alone; 50 is where it starts.
    EXPECT_EQ(zova::GetPosition(main[MC::ProgressBar1]), 50);
}

TEST_F(DemoLoadStyleTest, EverySampleStyleRestylesTheRegisteredControls) {
    std::vector<std::filesystem::path> samples;
    for (const auto& entry : std::filesystem::directory_iterator(ZOVA_SOURCE_DIR "/styles")) {
        if (entry.path().extension() == ".tzs") samples.push_back(entry.path());
    }
    // With no samples the loop below would pass without checking anything.
    ASSERT_FALSE(samples.empty());
    for (const std::filesystem::path& sample : samples) {
        SCOPED_TRACE(sample.filename().string());
        // A new style for each sample keeps the expectation free of earlier ones. The form's own
        // style is carried from sample to sample, so equal texts also show that nothing of the
        // previous file remains.
        const std::unique_ptr<TzStyle> expected = NewTzStyle();
        ASSERT_TRUE(SaveLoadStyle(*expected, sample.string(), false));
        LoadStyle(sample.string());
        EXPECT_EQ(StyleToText(*main.Style), StyleToText(*expected));
        // One scheme and one font are checked on the controls themselves, to show that the loaded
        // style is passed on to them.
        EXPECT_EQ(zova::GetScheme(main[MC::Select1])->NormalEndColor,
                  expected->ControlScheme->NormalEndColor);
        EXPECT_EQ(main[MC::CheckBox1].GetFont().FontColor, expected->Font.FontColor);
    }
}

// Make is a function and not a finished path, because the temporary folder exists only while a
// test runs. The lambdas capture nothing, which lets them convert to a plain function pointer.
struct UnreadableCase {
    const char* Name;
    std::string (*Make)(const TempFolder& folder);
};

const UnreadableCase kUnreadable[] = {
    {"a missing file", [](const TempFolder& f) { return f.File("gone.tzs"); }},
    {"a folder", [](const TempFolder& f) { return f.Path().string(); }},
    {"a file too large to be a style",
     [](const TempFolder& f) {
         const std::string path = f.File("large.tzs");
         // One byte over the limit, the smallest size that counts as too large.
         TempFolder::Write(path, std::string(zova::kMaxStyleFileBytes + 1, '0'));
         return path;
     }},
};

TEST_F(DemoLoadStyleTest, AFileThatCannotBeReadChangesNothing) {
    // One baseline serves all the cases, since none of them may change anything for the next.
    const host::Bitmap before = Baseline();
    const std::string styleBefore = StyleToText(*main.Style);
    for (const UnreadableCase& unreadable : kUnreadable) {
        SCOPED_TRACE(unreadable.Name);
        LoadStyle(unreadable.Make(folder));
        EXPECT_EQ(StyleToText(*main.Style), styleBefore);
        EXPECT_TRUE(SamePixels(Screen(), Screen().Bounds(), before, {}));
        EXPECT_EQ(main[MC::ProgressBar1].GetFont().Height, -11);
    }
}

struct GarbageCase {
    const char* Name;
    std::string Text;
};

// Gives the same bytes on every run: 41, 114, 187, 4 and so on. As 73 is odd, the first 256 steps
// produce every byte value once, zero included.
std::string BinaryNoise() {
    std::string noise;
    for (int i = 0; i < 300; ++i) noise += static_cast<char>((i * 73 + 41) % 256);
    return noise;
}

// The prefixes place the text at fixed offsets: 124 characters, then 8 hex digits of font height,
// and the face from 124 + 8 = 132 on. 7FFFFFFF and 80000000 are the bit patterns of the largest
// and smallest signed 32-bit numbers.
const GarbageCase kGarbage[] = {
    {"a short text", "hello"},
    {"binary noise", BinaryNoise()},
    {"the largest font height", std::string(124, '0') + "7FFFFFFF" + "DejaVu Sans"},
    {"the smallest font height", std::string(124, '0') + "80000000" + "DejaVu Sans"},
    {"a face of a thousand letters", std::string(132, 'F') + std::string(1000, 'x')},
};

TEST_F(DemoLoadStyleTest, GarbageIsReadLenientlyAndChangesOnlyTheRegisteredControls) {
    // Taken once for all cases. The registered controls may carry over what an earlier file did to
    // them, but the comparison leaves their rectangles out.
    const host::Bitmap before = Baseline();
    const std::vector<host::Rect> registered = RegisteredRects();
    for (const GarbageCase& garbage : kGarbage) {
        SCOPED_TRACE(garbage.Name);
        const std::string path = folder.File("garbage.tzs");
        TempFolder::Write(path, garbage.Text);
        LoadStyle(path);
        EXPECT_TRUE(UnregisteredUnchanged(before, registered));
        EXPECT_EQ(zova::GetPosition(main[MC::ProgressBar1]), 50);
    }
    // The form still works afterwards.
    Click(MC::PlusTen);
    // One click adds 10 to the 50 that every load left untouched.
    EXPECT_EQ(zova::GetPosition(main[MC::ProgressBar1]), 60);
}

}  // namespace
}  // namespace demo::test
