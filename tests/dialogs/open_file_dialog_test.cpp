// The host's open-file dialog on a temporary folder: listing and filtering, going into folders
// and up, picking, typing names and paths, refusing missing files, the keyboard alone, and
// folders that cannot be read.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/dialogs/file_choice.h"
#include "host/dialogs/file_filter.h"
#include "host/dialogs/open_file_dialog.h"
#include "host/gfx/text.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/label.h"
#include "host/widgets/list_box.h"
#include "host/widgets/push_button.h"
#include "tests/dialogs/dialog_driver_support.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

namespace fs = std::filesystem;

// Runs the open-file dialog on real files in a temporary folder and plays its user through queued
// steps. A test adjusts the fixture's request, queues its steps and then calls Run, which blocks
// until the dialog closes and returns the chosen path or nothing. Injected input is served after
// the step that sent it, so its effect is looked at in the following step. The helpers find the
// controls afresh from the form that a step receives. Filter parsing, pattern matching and the
// resolving of names are also tested directly, without a dialog.
const std::string kBadName = "bad\xFF.tzs";  // not UTF-8

// Gives each test a folder of its own, filled with ten files of which two lie in subfolders. The
// row numbers and counts used in the tests follow from this set, so adding or renaming a file here
// shifts them.
class OpenFileDialogTest : public UiTest {
  protected:
    OpenFileDialogTest() : driver(*app, backend, *form) {
        // mkdtemp writes the unique name over the six X characters, which is why the pattern is a
        // local, writable string.
        std::string pattern = (fs::temp_directory_path() / "open_dialog_XXXXXX").string();
        folder = fs::path(mkdtemp(pattern.data()));
        // The other names are C string literals, and a braced list needs one element type, hence
        // the c_str() on the constant.
        for (const std::string name :
             {"a.tzs", "B.TZS", "with space.tzs", "quote\"d.tzs", "notes.txt", "image.bmp",
              ".hidden.tzs", "sub/inner.tzs", "Zeta folder/z.txt", kBadName.c_str()}) {
            // For a plain name the parent is the folder itself and nothing happens; for
            // "sub/inner.tzs" this makes "sub" first, without which the file could not be created.
            fs::create_directories((folder / name).parent_path());
            std::ofstream(folder / name) << "x";
        }
        request.Filter = "styles (*.tzs)|*.tzs";
        request.InitialFolder = folder.string();
        request.Owner = form;
        form->SetClientSize(500, 400);
        ShowForm();
    }
    ~OpenFileDialogTest() override {
        // The error code overload reports a failure instead of throwing, which matters in a
        // destructor.
        std::error_code error;
        fs::remove_all(folder, error);
    }

    // Reads the request at the time of the call, so a test can change it and run the dialog a
    // second time.
    std::optional<std::string> Run() { return RunOpenFileDialog(*app, request); }

    // Takes the first list box met in the depth-first search, so it relies on the dialog holding
    // the file list ahead of the types list.
    static ListBox& Files(Form& dialog) { return *FindControl<ListBox>(dialog); }
    // Whichever list box is not the file list; the identity is compared by address, as neither
    // list has a caption to search for.
    static ListBox& Types(Form& dialog) {
        return *FindControl<ListBox>(dialog, [&](ListBox& l) { return &l != &Files(dialog); });
    }
    static EditBox& NameField(Form& dialog) { return *FindControl<EditBox>(dialog); }
    // The caption must exist in the dialog, because the result of the search is dereferenced
    // unchecked.
    static Control& Button(Form& dialog, const std::string& caption) {
        return *FindCaption(dialog, caption);
    }
    // The label that shows the current folder: the one right of "Look in:".
    static Label& LookIn(Form& dialog) {
        const Control& caption = *FindCaption(dialog, "Look in:");
        // Found by its place, on the same line as the caption and further right, because its own
        // text changes with the folder.
        return *FindControl<Label>(dialog, [&](Label& l) {
            return l.Top() == caption.Top() && l.Left() > caption.Left();
        });
    }
    // Clicks the middle of a row, counted from the first visible one. With a row height of 16 and
    // the list unscrolled, row 3 gives y = 3 * 16 + 8 = 56. The row has to be in view. With times
    // = 2 both clicks hit the same point in a row and count as a double click.
    void ClickRow(ListBox& list, std::int32_t row, int times = 1) {
        const Point origin = list.ClientOriginInForm();
        const std::int32_t y = (row - list.TopIndex()) * list.ItemHeight() + list.ItemHeight() / 2;
        for (int i = 0; i < times; ++i) {
            driver.Click(*list.GetForm(), Point{origin.X + 20, origin.Y + y});
        }
    }
    void TypeAndEnter(Form& dialog, const std::string& text) {
        NameField(dialog).SetFocus();
        // With the old text selected, the typed text replaces it instead of being added to it.
        NameField(dialog).SelectAll();
        driver.Type(dialog, text);
        driver.Tap(dialog, VK_RETURN);
    }
    std::string InFolder(const std::string& name) const { return (folder / name).string(); }

    DialogDriver driver;
    fs::path folder;
    OpenFileRequest request;
};

TEST_F(OpenFileDialogTest, ListsFoldersFirstThenTheFilesTheFilterLetsThrough) {
    driver.Then([&](Form& dialog) {
        EXPECT_EQ(dialog.Caption(), "Open");
        EXPECT_FALSE(form->Enabled());
        // Sorting ignores case: by bytes "Zeta folder" would come before "sub", and "B.TZS" before
        // "a.tzs". "B.TZS" precedes "bad" since the dot sorts before the letter a. The hidden file
        // is absent although its extension fits, and the byte that is not UTF-8 shows as the
        // replacement character U+FFFD.
        EXPECT_EQ(
            Files(dialog).Items(),
            (std::vector<std::string>{"[..]", "[sub]", "[Zeta folder]", "a.tzs", "B.TZS",
                                      "bad\xEF\xBF\xBD.tzs", "quote\"d.tzs", "with space.tzs"}));
        EXPECT_EQ(Types(dialog).Items(), (std::vector<std::string>{"styles (*.tzs)"}));
        EXPECT_EQ(LookIn(dialog).Caption(), folder.string());
        EXPECT_TRUE(NameField(dialog).Focused());
        driver.Tap(dialog, VK_ESCAPE);
    });
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(app->Forms().size(), 1u);
}

TEST_F(OpenFileDialogTest, SeveralFilterPairsOfferAChoiceOfTypes) {
    // A semicolon separates the patterns of one type. "*.BMP" must also let "image.bmp" through,
    // so letter case does not count.
    request.Filter = "styles (*.tzs)|*.tzs|Text and bitmaps|*.txt;*.BMP|All files (*.*)|*.*";
    request.Title = "Load a style";
    driver
        .Then([&](Form& dialog) {
            EXPECT_EQ(dialog.Caption(), "Load a style");
            EXPECT_EQ(Types(dialog).Count(), 3);
            ClickRow(Types(dialog), 1);
        })
        .Then([&](Form& dialog) {
            EXPECT_EQ(Files(dialog).Items(),
                      (std::vector<std::string>{"[..]", "[sub]", "[Zeta folder]", "image.bmp",
                                                "notes.txt"}));
            driver.Tap(dialog, VK_DOWN);  // the types list has the focus now
        })
        .Then([&](Form& dialog) {
            // Three rows for the parent and the two folders, then ten files less the hidden one
            // and the two in subfolders.
            EXPECT_EQ(Files(dialog).Count(), 3 + 7);  // everything but the hidden file
            driver.Click(Button(dialog, "Cancel"));
        });
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(driver.Done());
}

TEST_F(OpenFileDialogTest, GoesIntoFoldersByDoubleClickAndEnterAndUpByParentRowAndBackspace) {
    driver
        .Then([&](Form& dialog) { ClickRow(Files(dialog), 1, 2); })  // "[sub]"
        .Then([&](Form& dialog) {
            EXPECT_EQ(Files(dialog).Items(), (std::vector<std::string>{"[..]", "inner.tzs"}));
            EXPECT_EQ(LookIn(dialog).Caption(), (folder / "sub").string());
            // The double click left the focus in the list, so Home moves to the parent row and
            // Enter goes up through it.
            driver.Tap(dialog, VK_HOME);
            driver.Tap(dialog, VK_RETURN);
        })
        .Then([&](Form& dialog) {
            EXPECT_EQ(LookIn(dialog).Caption(), folder.string());
            EXPECT_EQ(Files(dialog).Count(), 8);
            // Works as "up" because the focus is still in the list after two changes of folder; in
            // the name field the key would edit text.
            driver.Tap(dialog, VK_BACK);
        })
        .Then([&](Form& dialog) {
            // The list is not checked here, as the contents of the system's temporary folder are
            // not known to the test.
            EXPECT_EQ(LookIn(dialog).Caption(), folder.parent_path().string());
            driver.Tap(dialog, VK_ESCAPE);
        });
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(driver.Done());
}

TEST_F(OpenFileDialogTest, APickedFileGoesIntoTheFieldAndOpenReturnsItsFullPath) {
    // Rows 0 to 2 are the parent and the two folders, so row 3 is the first file. A single click
    // fills the field and leaves the dialog open.
    driver.Then([&](Form& dialog) { ClickRow(Files(dialog), 3); }).Then([&](Form& dialog) {
        EXPECT_EQ(NameField(dialog).Caption(), "a.tzs");
        driver.Click(Button(dialog, "Open"));
    });
    EXPECT_EQ(Run(), InFolder("a.tzs"));
    EXPECT_TRUE(driver.Done());
}

TEST_F(OpenFileDialogTest, AFileWhoseNameIsNotUtf8IsReturnedWithItsOwnBytes) {
    // Row 5 follows "a.tzs" and "B.TZS". Its shown text has lost the original byte, so the dialog
    // must return the name it read from the disk and not the one in the list.
    driver.Then([&](Form& dialog) { ClickRow(Files(dialog), 5, 2); });
    EXPECT_EQ(Run(), InFolder(kBadName));
}

TEST_F(OpenFileDialogTest, TypedNamesAndPathsAreTakenInTheFolderOrAsTheyStand) {
    struct Case {
        std::string Typed;
        std::string Expected;
    };
    // One outer pair of quotes is taken off and the inner quote stays. Dots in a path are
    // resolved, so "sub/../sub/./inner.tzs" becomes "sub/inner.tzs". The last case ends in ".txt"
    // and still comes back: the filter limits the list, not what may be typed.
    const Case cases[] = {
        {"with space.tzs", InFolder("with space.tzs")},
        {"\"quote\"d.tzs\"", InFolder("quote\"d.tzs")},
        {"sub/../sub/./inner.tzs", InFolder("sub/inner.tzs")},
        {(folder / "Zeta folder" / "z.txt").string(), InFolder("Zeta folder/z.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        driver.Then([&](Form& dialog) { TypeAndEnter(dialog, c.Typed); });
        EXPECT_EQ(Run(), c.Expected);
        EXPECT_TRUE(driver.Done());
    }
}

TEST_F(OpenFileDialogTest, ATypedFolderIsEnteredAndATypedPatternFiltersTheList) {
    driver.Then([&](Form& dialog) { TypeAndEnter(dialog, "Zeta folder"); })
        .Then([&](Form& dialog) {
            EXPECT_EQ(LookIn(dialog).Caption(), (folder / "Zeta folder").string());
            EXPECT_EQ(NameField(dialog).Caption(), "");
            // The folder does hold "z.txt", but the filter for "*.tzs" still applies after the
            // change of folder. The pattern typed next takes its place and brings the file into
            // view.
            EXPECT_EQ(Files(dialog).Items(), (std::vector<std::string>{"[..]"}));
            TypeAndEnter(dialog, "*.txt");
        })
        .Then([&](Form& dialog) {
            EXPECT_EQ(Files(dialog).Items(), (std::vector<std::string>{"[..]", "z.txt"}));
            driver.Tap(dialog, VK_ESCAPE);
        });
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(driver.Done());
}

TEST_F(OpenFileDialogTest, AMissingFileIsRefusedWithAMessageWhenItMustExist) {
    // The driver hands a step the newest form, so the second and fourth steps receive the message
    // box, and the third and fifth the dialog again.
    driver.Then([&](Form& dialog) { TypeAndEnter(dialog, "missing.tzs"); })
        .Then([&](Form& box) {
            ASSERT_EQ(app->Forms().size(), 3u);  // main form, dialog, message box
            EXPECT_EQ(box.Caption(), "Test");
            // Ownership forms a chain from the box to the dialog to the main form, so each window
            // stays in front of the one it blocks.
            EXPECT_EQ(box.Owner(), app->Forms()[1]);
            EXPECT_EQ(app->Forms()[1]->Owner(), form);
            EXPECT_NE(FindControl<Label>(box,
                                         [](Label& l) {
                                             return l.Caption().find("File not found.") !=
                                                    std::string::npos;
                                         }),
                      nullptr);
            EXPECT_FALSE(app->Forms()[1]->Enabled());
            driver.Tap(box, VK_RETURN);
        })
        .Then([&](Form& dialog) {
            EXPECT_EQ(app->Forms().size(), 2u);
            EXPECT_TRUE(dialog.Enabled());
            EXPECT_TRUE(NameField(dialog).Focused());
            // Closing the inner box must release the dialog alone; the main form stays blocked
            // until the dialog itself has closed.
            EXPECT_FALSE(form->Enabled());
            // A missing folder is told apart from a missing file and has its own message.
            TypeAndEnter(dialog, "nofolder/x.tzs");
        })
        .Then([&](Form& box) {
            EXPECT_NE(FindControl<Label>(box,
                                         [](Label& l) {
                                             return l.Caption().find("path does not exist") !=
                                                    std::string::npos;
                                         }),
                      nullptr);
            // This Escape must close just the box. The dialog needs another one in the next step,
            // so a key that reached both would leave that step unused and fail the last check.
            driver.Tap(box, VK_ESCAPE);
        })
        .Then([&](Form& dialog) { driver.Tap(dialog, VK_ESCAPE); });
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(driver.Done());

    // Asks for a missing file in a folder that exists: its path is now returned without a message.
    request.FileMustExist = false;
    driver.Then([&](Form& dialog) { TypeAndEnter(dialog, "new.tzs"); });
    EXPECT_EQ(Run(), InFolder("new.tzs"));
}

TEST_F(OpenFileDialogTest, TheKeyboardAloneReachesEveryPart) {
    driver
        .Then([&](Form& dialog) {
            // Shift goes down before the Tab is queued and up after it, so the focus moves
            // backwards, from the name field to the list.
            backend.KeyDown(dialog.Window(), VK_SHIFT);
            driver.Tap(dialog, VK_TAB);
            backend.KeyUp(dialog.Window(), VK_SHIFT);
        })
        .Then([&](Form& dialog) {
            EXPECT_TRUE(Files(dialog).Focused());
            driver.Tap(dialog, VK_END);
            driver.Tap(dialog, VK_PRIOR);
            driver.Tap(dialog, VK_NEXT);
            driver.Tap(dialog, VK_UP);
        })
        .Then([&](Form& dialog) {
            // End goes to row 7, the last of eight. Page Up leaves it, Page Down returns to it,
            // and Up then gives row 6. Moving by keys fills the name field just as a click does.
            EXPECT_EQ(Files(dialog).Selected(), 6);
            EXPECT_EQ(NameField(dialog).Caption(), "quote\"d.tzs");
            // Three steps forward from the list: the name field, the types list, and then the Open
            // button.
            driver.Tap(dialog, VK_TAB);
            driver.Tap(dialog, VK_TAB);
            driver.Tap(dialog, VK_TAB);
        })
        .Then([&](Form& dialog) {
            EXPECT_TRUE(Button(dialog, "Open").Focused());
            driver.Tap(dialog, VK_TAB);
        })
        .Then([&](Form& dialog) {
            EXPECT_TRUE(Button(dialog, "Cancel").Focused());
            driver.Tap(dialog, VK_TAB);
        })
        .Then([&](Form& dialog) {
            EXPECT_TRUE(Files(dialog).Focused());  // round again
            driver.Tap(dialog, VK_TAB);
            // The field still holds the name picked with the arrow keys, so Enter returns that
            // file.
            driver.Tap(dialog, VK_RETURN);  // from the field: Open
        });
    EXPECT_EQ(Run(), InFolder("quote\"d.tzs"));
    EXPECT_TRUE(driver.Done());
}

TEST_F(OpenFileDialogTest, AFolderThatCannotBeReadShowsEmptyWithTheReason) {
    driver
        .Then([&](Form& dialog) {
            // The list still shows "[sub]" as row 1, so the double click asks for a folder that
            // can no longer be opened.
            fs::remove_all(folder / "sub");  // gone after it was listed
            ClickRow(Files(dialog), 1, 2);
        })
        .Then([&](Form& dialog) {
            // The parent row stays even then, which leaves the user a way out of the unreadable
            // folder.
            EXPECT_EQ(Files(dialog).Items(), (std::vector<std::string>{"[..]"}));
            EXPECT_NE(FindControl<Label>(dialog,
                                         [](Label& l) {
                                             return l.Caption().find("cannot be read") !=
                                                    std::string::npos;
                                         }),
                      nullptr);
            driver.Tap(dialog, VK_ESCAPE);
        });
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(driver.Done());
}

TEST_F(OpenFileDialogTest, TheCloseButtonCancelsAndAMissingInitialFolderFallsBackToTheCurrentOne) {
    request.InitialFolder = (folder / "no such folder").string();
    driver.Then([&](Form& dialog) {
        std::error_code error;
        EXPECT_EQ(LookIn(dialog).Caption(), fs::current_path(error).string());
        // Closing the window must count as a cancel, with no path returned.
        backend.RequestClose(dialog.Window());
    });
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(driver.Done());
}

TEST_F(OpenFileDialogTest, ALongFolderPathShowsItsEndLedByAnEllipsis) {
    // Each e carries a combining acute: the cut falls among them, and never between the two.
    std::string accented;
    // One round adds three bytes, one for the letter and two for the accent. Sixty rounds make
    // 180, below the 255 bytes that common Linux file systems allow for a name.
    for (int i = 0; i < 60; ++i) accented += "e\u0301";
    const fs::path deep = folder / std::string(60, 'd') / accented / "the end";
    fs::create_directories(deep);
    request.InitialFolder = deep.string();
    driver.Then([&](Form& dialog) {
        const std::string shown = LookIn(dialog).Caption();
        EXPECT_EQ(shown.rfind("\u2026", 0), 0u) << shown;
        // The ellipsis takes three bytes in UTF-8, so index 3 is the first byte after it. A cut
        // between a letter and its accent would put the first byte of the accent there.
        EXPECT_EQ(shown.substr(3, 1), "e") << "a whole cluster follows the ellipsis: " << shown;
        EXPECT_TRUE(shown.ends_with("/the end")) << shown;
        // Measured in the label's own font, since a text that is cut but still too wide would lose
        // its end, the part worth showing.
        EXPECT_LE(MeasureText(LookIn(dialog).GetFont(), shown).Width, LookIn(dialog).Width());
        driver.Tap(dialog, VK_ESCAPE);
    });
    EXPECT_EQ(Run(), std::nullopt);
}

TEST_F(OpenFileDialogTest, AResizedDialogGivesTheRoomToTheListAndKeepsTheButtonsAtTheEdge) {
    const fs::path deep = folder / std::string(60, 'd') / "the end";
    fs::create_directories(deep);
    request.InitialFolder = deep.string();
    // Filled in by the first step and read by the later ones, so they have to outlive the single
    // lambda.
    Rect list, field, types, open, cancel, lookIn;
    Size first;
    // Both amounts count from the first layout, not from the previous step. The list grows both
    // ways; the field and the types list widen and move down but keep their height; the buttons
    // move without changing size. With 300 and 120, the right edge of the list moves by 300 and
    // its bottom by 120.
    const auto expectLayout = [&](Form& dialog, std::int32_t wider, std::int32_t taller) {
        EXPECT_EQ(Files(dialog).Bounds(),
                  (Rect{list.Left, list.Top, list.Right + wider, list.Bottom + taller}));
        EXPECT_EQ(NameField(dialog).Bounds(), (Rect{field.Left, field.Top + taller,
                                                    field.Right + wider, field.Bottom + taller}));
        EXPECT_EQ(Types(dialog).Bounds(), (Rect{types.Left, types.Top + taller, types.Right + wider,
                                                types.Bottom + taller}));
        EXPECT_EQ(Button(dialog, "Open").Bounds(), OffsetRect(open, wider, taller));
        EXPECT_EQ(Button(dialog, "Cancel").Bounds(), OffsetRect(cancel, wider, taller));
        EXPECT_EQ(LookIn(dialog).Width(), lookIn.Width() + wider);
    };
    driver
        .Then([&](Form& dialog) {
            EXPECT_EQ(backend.Window(dialog.Window())->Frame, WindowFrame::ResizableDialog);
            first = Size{dialog.Width(), dialog.Height()};
            list = Files(dialog).Bounds();
            field = NameField(dialog).Bounds();
            types = Types(dialog).Bounds();
            open = Button(dialog, "Open").Bounds();
            cancel = Button(dialog, "Cancel").Bounds();
            lookIn = LookIn(dialog).Bounds();
            // Makes sure the path is too long at first, so that seeing it whole after the resize
            // proves it was cut anew for the wider label.
            EXPECT_EQ(LookIn(dialog).Caption().rfind("\u2026", 0), 0u);  // cut to fit
            backend.ResizeWindow(dialog.Window(), first.Width + 300, first.Height + 120);
        })
        .Then([&](Form& dialog) {
            expectLayout(dialog, 300, 120);
            EXPECT_EQ(LookIn(dialog).Caption(), deep.string());  // room for all of it now
            EXPECT_EQ(backend.Window(dialog.Window())->Screen.Width(), first.Width + 300);
            // A size below the first one (which a window manager refuses) keeps the first layout.
            backend.ResizeWindow(dialog.Window(), 100, 80);
        })
        .Then([&](Form& dialog) {
            // Zero for both: the layout stops shrinking at its first size instead of squeezing the
            // controls into 100 by 80.
            expectLayout(dialog, 0, 0);
            driver.Tap(dialog, VK_ESCAPE);
        });
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(driver.Done());
}

TEST_F(OpenFileDialogTest, LooksLikeADesktopFileDialog) {
    request.Filter = "styles (*.tzs)|*.tzs|All files (*.*)|*.*";
    // Picks "B.TZS", so the saved picture shows a selected row and a filled name field.
    driver.Then([&](Form& dialog) { ClickRow(Files(dialog), 4); }).Then([&](Form& dialog) {
        app->ProcessPending();
        const std::string path = OutputPath("open_file_dialog.png");
        EXPECT_TRUE(backend.SavePng(dialog.Window(), path)) << path;
        driver.Tap(dialog, VK_ESCAPE);
    });
    EXPECT_EQ(Run(), std::nullopt);
}

TEST(FileFilterTest, PairsAndPatterns) {
    // Texts and patterns alternate, so five parts make two pairs and a text left over. That one
    // still becomes a filter and gets "*", which lets everything through.
    const std::vector<FileFilter> filters =
        ParseFileFilter("styles (*.tzs)|*.tzs|Pictures|*.bmp;*.png|Odd");
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].Text, "styles (*.tzs)");
    EXPECT_EQ(filters[1].Patterns, (std::vector<std::string>{"*.bmp", "*.png"}));
    EXPECT_EQ(filters[2].Patterns, (std::vector<std::string>{"*"}));
    EXPECT_EQ(ParseFileFilter("").size(), 1u);

    struct Case {
        const char* Name;
        const char* Pattern;
        bool Matches;
    };
    // A pattern has to cover the whole name, so "a.tzsx" fails "*.tzs". "*.*" takes "README" too,
    // though it has no dot. A question mark stands for exactly one character: "?b.*" fits "ab.c"
    // but not "b.c". Three letters between stars need three in the name, which "aa" lacks.
    for (const Case c :
         {Case{"a.tzs", "*.tzs", true}, Case{"A.TZS", "*.tzs", true},
          Case{"a.tzsx", "*.tzs", false}, Case{"README", "*.*", true}, Case{"ab.c", "?b.*", true},
          Case{"b.c", "?b.*", false}, Case{"aaa", "*a*a*a*", true}, Case{"aa", "*a*a*a*", false},
          Case{"", "*", true}}) {
        EXPECT_EQ(MatchesPattern(c.Name, c.Pattern), c.Matches) << c.Name << " " << c.Pattern;
    }
}

TEST(FileChoiceTest, OnlySpacesIsNothing) {
    EXPECT_EQ(ResolveFileName("/", "   ", true, true).Outcome, FileChoice::Kind::Nothing);
    // A pair of quotes with nothing between them counts as no input, just like spaces, instead of
    // naming the folder or a missing file.
    EXPECT_EQ(ResolveFileName("/", "\"\"", true, true).Outcome, FileChoice::Kind::Nothing);
}

}  // namespace
}  // namespace host::test
