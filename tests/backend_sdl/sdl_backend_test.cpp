// The SDL backend on SDL's in-memory display: the display check, several windows with their own
// pictures, pictures restored after a resize, events of windows that are gone, the clipboard.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "host/backend/sdl/sdl_backend.h"
#include "host/backend/sdl/x11_display_probe.h"
#include "tests/backend_sdl/silent_server_support.h"
#include "tests/backend_sdl/surface_read_support.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace host {
namespace {

using host_test::KeptColor;
using host_test::SurfaceColor;

// Sets the display variables for one test and puts the old values back after it.
class DisplayEnvironment : public ::testing::Test {
  protected:
    // Runs after the members of a derived fixture are gone, so a backend is destroyed while the
    // test's own variables are still set. An empty optional marks a variable that did not exist
    // before, which is removed again rather than left as an empty string.
    ~DisplayEnvironment() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    void Set(const std::string& name, const char* value) {
        // Only the first change of a name records the old value. Start sets ZOVA_SCALE repeatedly
        // within one test, and recording again would later restore the test's own setting.
        if (!saved_.contains(name)) {
            // The value is copied into a string at once, since the setenv below may invalidate the
            // pointer getenv returned.
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(DisplayEnvironment, SaysPlainlyThatNoDisplayIsSet) {
    // All three are cleared, so the result does not depend on a desktop session or a driver choice
    // in the environment the tests run in.
    Set("DISPLAY", nullptr);
    Set("WAYLAND_DISPLAY", nullptr);
    Set("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(SdlBackend::Create(&error), nullptr);
    EXPECT_EQ(error, "no graphical display is available (DISPLAY is not set)");
}

// SDL would quietly fall back to its in-memory display; nobody would see the windows.
TEST_F(DisplayEnvironment, RefusesADisplayThatCannotBeReached) {
    Set("DISPLAY", ":4731");
    Set("WAYLAND_DISPLAY", nullptr);
    Set("SDL_VIDEODRIVER", nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // On this path SDL opens a D-Bus connection; libdbus keeps a buffer after SDL closes it,
    // which only dbus_shutdown() would free (not SDL's to call: others may share the bus).
    __lsan::ScopedDisabler libdbusKeepsABuffer;
#endif
    std::string error;
    EXPECT_EQ(SdlBackend::Create(&error), nullptr);
    // rfind with position 0 can only match at the start, which makes this a prefix test; the
    // reason in the brackets is left open and printed on failure.
    EXPECT_EQ(error.rfind("no graphical display is available (", 0), 0u) << error;
}

std::size_t ThreadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

bool HasChildren() {
    return waitpid(-1, nullptr, WNOHANG) != -1 || errno != ECHILD;
}

// The probe asks from a child process: once it gives up, no process and no thread of it is left
// waiting on the server (nor sharing Xlib's state with the program's own connection).
TEST_F(DisplayEnvironment, AProbeThatGivesUpLeavesNothingBehind) {
    std::string display;
    const std::unique_ptr<host_test::SilentServer> server = host_test::SilentDisplay(display);
    if (!server) GTEST_SKIP() << "no free X display number for a silent server";
    Set("DISPLAY", display.c_str());
    const std::size_t threads = ThreadCount();
    const DisplayAnswer answer = ProbeX11Display(std::chrono::milliseconds(200));
    if (answer == DisplayAnswer::Answered) GTEST_SKIP() << "built without Xlib: nothing probes";
    EXPECT_EQ(answer, DisplayAnswer::Silent);
    EXPECT_TRUE(server->TakeConnections()) << "the probe did not reach the server";
    EXPECT_EQ(ThreadCount(), threads);
    EXPECT_FALSE(HasChildren());
}

// SDL's events open the session bus, and libdbus without a bus starts one through the display:
// a silent display is found out before either.
TEST_F(DisplayEnvironment, ASilentDisplayIsGivenUpBeforeTheSessionBusIsTouched) {
    std::string display;
    const std::unique_ptr<host_test::SilentServer> server = host_test::SilentDisplay(display);
    if (!server) GTEST_SKIP() << "no free X display number for a silent server";
    const std::string busName = "zova-silent-bus-" + std::to_string(getpid());
    host_test::SilentServer bus(busName);
    ASSERT_TRUE(bus.Listening());
    Set("DISPLAY", display.c_str());
    Set("WAYLAND_DISPLAY", nullptr);
    Set("SDL_VIDEODRIVER", nullptr);
    Set("DBUS_SESSION_BUS_ADDRESS", ("unix:abstract=" + busName).c_str());
    std::string error;
    EXPECT_EQ(SdlBackend::Create(&error), nullptr);
    EXPECT_EQ(error,
              "no graphical display is available (the display " + display + " does not answer)");
    EXPECT_FALSE(bus.TakeConnections());
    EXPECT_FALSE(HasChildren());
}

// Gives each test a fresh backend on the in-memory display with the scale variable unset, so a
// setting in the caller's environment does not change the expected sizes.
class SdlBackendOnDummyDisplay : public DisplayEnvironment {
  protected:
    void SetUp() override { Start(nullptr); }

    // A new backend, with ZOVA_SCALE set to scaleSetting (unset for nullptr).
    void Start(const char* scaleSetting) {
        // The old backend goes first: assigning over it would create the new one while the old one
        // still lived, and with the variables already changed under it.
        backend_.reset();
        Set("SDL_VIDEODRIVER", "dummy");
        Set("ZOVA_SCALE", scaleSetting);
        std::string error;
        backend_ = SdlBackend::Create(&error);
        // A failed assertion leaves only Start. When SetUp called it, the framework then skips the
        // test body, which would use the null pointer.
        ASSERT_NE(backend_, nullptr) << error;
    }

    // Asks SDL for the surface on each call, because a resize makes an earlier one invalid. The
    // window must be live, as the lookup gives null for a destroyed one.
    SDL_Surface& SurfaceOf(WindowId window) {
        return *SDL_GetWindowSurface(backend_->Window(window)->Native());
    }

    // Drains SDL's queue; what the backend hands on to the host.
    std::vector<BackendEvent> Drain() {
        std::vector<BackendEvent> events;
        // The current time as deadline makes the wait return nothing once the queue is empty
        // instead of blocking, and that ends the loop.
        while (std::optional<BackendEvent> event = backend_->WaitEvent(backend_->NowMs())) {
            events.push_back(*event);
        }
        return events;
    }

    std::unique_ptr<SdlBackend> backend_;
};

// An SDL event naming a window at a screen position.
SDL_Event PointerAt(Uint32 type, WindowId window, int x, int y) {
    // SDL_Event is a union in which motion and button events keep their window and position in
    // different members, so the type picks the one to fill. Any type but motion is filled as a
    // left button event.
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = window;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.windowID = window;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

Bitmap Filled(std::int32_t width, std::int32_t height, Color color) {
    Bitmap bitmap(width, height);
    bitmap.Fill(color);
    return bitmap;
}

// Right and bottom are exclusive. The assertion stops at the first wrong pixel, so a bad picture
// gives one message, but it leaves only this helper and the test goes on.
void ExpectShows(SDL_Surface& surface, Rect area, Color color) {
    for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
        for (std::int32_t x = area.Left; x < area.Right; ++x) {
            ASSERT_EQ(SurfaceColor(surface, x, y), KeptColor(*surface.format, color))
                << x << "," << y;
        }
    }
}

TEST_F(SdlBackendOnDummyDisplay, KeepsEachWindowsOwnPicture) {
    // The edges are left, top, right and bottom, so these are windows of 8 by 6 and 6 by 4, the
    // sizes of the frames presented below.
    const WindowId first = backend_->CreateWindow("first", Rect{10, 10, 18, 16}, 0);
    const WindowId second = backend_->CreateWindow("second", Rect{40, 10, 46, 14}, 0);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    ASSERT_NE(first, second);

    backend_->Present(first, Filled(8, 6, 0x000000FF), Rect{0, 0, 8, 6});
    backend_->Present(second, Filled(6, 4, 0x00FF0000), Rect{0, 0, 6, 4});
    // Only the asked part of a new frame reaches the screen and the kept picture.
    backend_->Present(first, Filled(8, 6, 0x0000FF00), Rect{2, 1, 5, 3});

    ExpectShows(SurfaceOf(first), Rect{2, 1, 5, 3}, 0x0000FF00);
    // Covers only the rows below the replaced part; the pixels beside and above it are checked
    // through the kept picture at the end.
    ExpectShows(SurfaceOf(first), Rect{0, 3, 8, 6}, 0x000000FF);
    ExpectShows(SurfaceOf(second), Rect{0, 0, 6, 4}, 0x00FF0000);
    Bitmap expected = Filled(8, 6, 0x000000FF);
    for (std::int32_t y = 1; y < 3; ++y) {
        for (std::int32_t x = 2; x < 5; ++x) expected.SetPixel(x, y, 0x0000FF00);
    }
    EXPECT_EQ(backend_->Window(first)->Picture(), expected);
}

TEST_F(SdlBackendOnDummyDisplay, PresentsSeveralAreasInOneStepAndNothingBetweenThem) {
    const WindowId window = backend_->CreateWindow("areas", Rect{0, 0, 10, 6}, 0);
    backend_->Present(window, Filled(10, 6, 0x00FF0000), Rect{0, 0, 10, 6});
    const Rect areas[] = {{0, 0, 2, 2}, {7, 3, 10, 6}};
    backend_->PresentAreas(window, Filled(10, 6, 0x0000FF00), areas);

    Bitmap expected = Filled(10, 6, 0x00FF0000);
    for (const Rect& area : areas) {
        ExpectShows(SurfaceOf(window), area, 0x0000FF00);
        for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
            for (std::int32_t x = area.Left; x < area.Right; ++x) {
                expected.SetPixel(x, y, 0x0000FF00);
            }
        }
    }
    ExpectShows(SurfaceOf(window), Rect{2, 0, 7, 6}, 0x00FF0000);
    EXPECT_EQ(backend_->Window(window)->Picture(), expected);
}

TEST_F(SdlBackendOnDummyDisplay, ShowsTheKeptPictureOnTheNewSurfaceAfterAResize) {
    const WindowId window = backend_->CreateWindow("resized", Rect{0, 0, 8, 6}, 0);
    backend_->Present(window, Filled(8, 6, 0x00336699), Rect{0, 0, 8, 6});
    // Grows the window from 8 by 6 to 20 by 15. No frame is presented before the check, so the old
    // pixels can only come from the kept picture.
    backend_->MoveWindow(window, Rect{5, 5, 25, 20});

    EXPECT_TRUE(Drain().empty()) << "the size change is the backend's own business";
    SDL_Surface& surface = SurfaceOf(window);
    ASSERT_EQ(surface.w, 20);
    ASSERT_EQ(surface.h, 15);
    ExpectShows(surface, Rect{0, 0, 8, 6}, 0x00336699);

    // A frame of the new size replaces the picture whole, even when only a part was asked.
    backend_->Present(window, Filled(20, 15, 0x00112233), Rect{0, 0, 1, 1});
    ExpectShows(SurfaceOf(window), Rect{0, 0, 20, 15}, 0x00112233);
}

TEST_F(SdlBackendOnDummyDisplay, MakesWindowsOfAtLeastOnePixel) {
    // A width of -5 and a height of 0 both become 1. The frame and the asked area are larger than
    // the window on purpose, so the presentation has to be clipped to that one pixel.
    const WindowId window = backend_->CreateWindow("degenerate", Rect{0, 0, -5, 0}, 0);
    ASSERT_NE(window, 0u);
    backend_->Present(window, Filled(3, 3, 0x00FFFFFF), Rect{-10, -10, 10, 10});
    EXPECT_EQ(SurfaceOf(window).w, 1);
    ExpectShows(SurfaceOf(window), Rect{0, 0, 1, 1}, 0x00FFFFFF);
}

TEST_F(SdlBackendOnDummyDisplay, HandsOnEventsOfLiveWindowsOnly) {
    const WindowId live = backend_->CreateWindow("live", Rect{0, 0, 8, 6}, 0);
    const WindowId gone = backend_->CreateWindow("gone", Rect{0, 0, 8, 6}, 0);
    // Takes away what creating the windows queued, so that the count below covers only the events
    // pushed here.
    Drain();
    // Both events are queued while both windows exist, and one window is destroyed before the
    // queue is read. Its event comes first, so the backend has to step over it: returning nothing
    // there would end Drain before the live window's event.
    for (const WindowId window : {gone, live}) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.windowID = window;
        motion.motion.x = 3;
        motion.motion.y = 4;
        SDL_PushEvent(&motion);
    }
    backend_->DestroyWindow(gone);
    // Names no window, so it has to pass the check for live windows and come out as the end of the
    // session.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    const std::vector<BackendEvent> events = Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventType, BackendEvent::Type::PointerMove);
    EXPECT_EQ(events[0].Window, live);
    EXPECT_EQ(events[0].X, 3);
    EXPECT_EQ(events[1].EventType, BackendEvent::Type::SessionEnd);
    // Calls naming the destroyed window do nothing.
    backend_->ShowWindow(gone, true);
    backend_->Present(gone, Filled(8, 6, 0), Rect{0, 0, 8, 6});
    EXPECT_EQ(backend_->Window(gone), nullptr);
}

TEST_F(SdlBackendOnDummyDisplay, ReturnsNothingWhenTheDeadlineHasPassed) {
    // With an event still queued, the waits below could return it and the test would fail for the
    // wrong reason.
    Drain();
    EXPECT_FALSE(backend_->WaitEvent(backend_->NowMs()));
    EXPECT_FALSE(backend_->WaitEvent(0));
}

// SDL's queue holds a limited number of events and refuses a wake pushed into it when full.
TEST_F(SdlBackendOnDummyDisplay, AWakeThatTheFullQueueRefusedStillComesOnce) {
    Drain();
    SDL_Event filler{};
    filler.type = SDL_LASTEVENT - 1;  // a user event type nobody registered
    while (SDL_PushEvent(&filler) == 1) {
    }
    backend_->Wake();
    const auto wakes = [](const std::vector<BackendEvent>& events) {
        return std::count_if(events.begin(), events.end(), [](const BackendEvent& event) {
            return event.EventType == BackendEvent::Type::Wake;
        });
    };
    EXPECT_EQ(wakes(Drain()), 1);
    EXPECT_EQ(wakes(Drain()), 0);
    backend_->Wake();
    EXPECT_EQ(wakes(Drain()), 1);
}

TEST_F(SdlBackendOnDummyDisplay, RoundTripsUtf8ThroughTheClipboard) {
    // Holds a two-byte and a three-byte UTF-8 sequence, so a conversion to a single-byte character
    // set on the way would show.
    backend_->SetClipboardText("caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(backend_->ClipboardText(), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST_F(SdlBackendOnDummyDisplay, TakesTheScaleFromZovaScaleAndIgnoresOtherValues) {
    EXPECT_EQ(backend_->Scale(), 1);  // the in-memory display has no density to go by
    const struct {
        const char* Setting;
        double Scale;
    } cases[] = {{"2", 2}, {"3", 3}, {"4", 4}, {"1.5", 1.5},
                 {"1", 1}, {"0", 1}, {"9", 1}, {"two", 1}};
    testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        Start(c.Setting);
        EXPECT_EQ(backend_->Scale(), c.Scale) << c.Setting;
    }
    // The first value ignored is reported, once for the process.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ZOVA_SCALE=0 is not a factor from 1 to 4; it is ignored\n");
}

TEST_F(SdlBackendOnDummyDisplay, AtAFactorThatIsNotWholeWindowsHaveTheRoundedSize) {
    Start("1.5");
    const WindowId window = backend_->CreateWindow("main", Rect{10, 10, 618, 236}, 0);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(backend_->Window(window)->Native(), &width, &height);
    EXPECT_EQ(width, 912);
    EXPECT_EQ(height, 339);
    backend_->Present(window, Filled(608, 226, 0x00336699), RectOfSize(608, 226));
    SDL_Surface& surface = SurfaceOf(window);
    ASSERT_EQ(surface.w, 912);
    EXPECT_EQ(SurfaceColor(surface, 911, 338), KeptColor(*surface.format, 0x00336699));
}

// A back buffer drawn at the factor (of its density, the client size in device pixels) goes to
// the surface pixel for pixel, a part of it as the device area asked for; after a change of
// factor, the picture of the old density is shown enlarged by the new factor over it.
TEST_F(SdlBackendOnDummyDisplay, APictureDrawnAtTheFactorIsShownPixelForPixel) {
    Start("1.5");
    const WindowId window = backend_->CreateWindow("dense", Rect{10, 10, 17, 15}, 0);
    Bitmap picture = Bitmap::Covering(7, 5, 1.5);  // 10 x 8 device pixels (10.5 to even)
    ASSERT_EQ(picture.Width(), 10);
    for (std::int32_t y = 0; y < picture.Height(); ++y) {
        for (std::int32_t x = 0; x < picture.Width(); ++x)
            picture.SetPixel(x, y, 0x00204060 + 0x0B * x + 0x0D00 * y);
    }
    backend_->Present(window, picture, picture.Bounds());
    Bitmap white = Bitmap::Covering(7, 5, 1.5);
    white.Fill(0x00FFFFFF);
    backend_->Present(window, white, Rect{3, 2, 4, 3});
    picture.SetPixel(3, 2, 0x00FFFFFF);
    SDL_Surface& surface = SurfaceOf(window);
    ASSERT_EQ(surface.w, 10);
    ASSERT_EQ(surface.h, 8);
    for (std::int32_t y = 0; y < 8; ++y) {
        for (std::int32_t x = 0; x < 10; ++x) {
            ASSERT_EQ(SurfaceColor(surface, x, y),
                      KeptColor(*surface.format, picture.GetPixel(x, y)))
                << x << "," << y;
        }
    }
    backend_->SetScale(3);
    SDL_Surface& enlarged = SurfaceOf(window);
    ASSERT_EQ(enlarged.w, 21);
    EXPECT_EQ(SurfaceColor(enlarged, 7, 5), KeptColor(*enlarged.format, 0x00FFFFFF));
    EXPECT_EQ(SurfaceColor(enlarged, 19, 14), KeptColor(*enlarged.format, picture.GetPixel(9, 7)));
}

class SdlBackendAtScaleTwo : public SdlBackendOnDummyDisplay {
  protected:
    // Replaces the base SetUp without calling it, so only one backend is made, at the right scale
    // from the start.
    void SetUp() override { Start("2"); }

    // The position in SDL's own coordinates, which at this scale are twice the host's.
    Point ScreenPlace(WindowId window) {
        Point place;
        SDL_GetWindowPosition(backend_->Window(window)->Native(), &place.X, &place.Y);
        return place;
    }
};

TEST_F(SdlBackendAtScaleTwo, WindowsAreTwiceTheSizeAndShowEachPixelAsATwoByTwoBlock) {
    const WindowId window = backend_->CreateWindow("scaled", Rect{10, 15, 18, 21}, 0);
    Bitmap picture(8, 6);
    // Makes each pixel's colour different, so one copied from the wrong place is noticed. The
    // steps stay within their bytes: the last pixel, (7, 5), is 0x002081AD.
    for (std::int32_t y = 0; y < 6; ++y) {
        for (std::int32_t x = 0; x < 8; ++x)
            picture.SetPixel(x, y, 0x00204060 + 0x0B * x + 0x0D00 * y);
    }
    backend_->Present(window, picture, picture.Bounds());
    // Only the asked part of a new frame is enlarged onto the screen.
    backend_->Present(window, Filled(8, 6, 0x00FFFFFF), Rect{2, 1, 3, 2});

    EXPECT_EQ(ScreenPlace(window), (Point{20, 30}));
    SDL_Surface& surface = SurfaceOf(window);
    ASSERT_EQ(surface.w, 16);
    ASSERT_EQ(surface.h, 12);
    for (std::int32_t y = 0; y < 12; ++y) {
        for (std::int32_t x = 0; x < 16; ++x) {
            // Halving a screen position gives its host pixel, so the white pixel (2, 1) covers
            // columns 4 and 5 of rows 2 and 3.
            const bool white = x / 2 == 2 && y / 2 == 1;
            const Color expected = white ? 0x00FFFFFF : picture.GetPixel(x / 2, y / 2);
            ASSERT_EQ(SurfaceColor(surface, x, y), KeptColor(*surface.format, expected))
                << x << "," << y;
        }
    }
    // The kept picture stays at the host's 8 by 6 and is not enlarged, so a single pixel of it
    // changes.
    picture.SetPixel(2, 1, 0x00FFFFFF);
    EXPECT_EQ(backend_->Window(window)->Picture(), picture);

    // Shrinks the window to 3 by 1 host pixels, which is 6 by 2 on the screen.
    backend_->MoveWindow(window, Rect{10, 15, 13, 16});
    ASSERT_EQ(SurfaceOf(window).w, 6);
    EXPECT_EQ(SurfaceOf(window).h, 2);
}

TEST_F(SdlBackendAtScaleTwo, PointerPositionsAndWindowMovesComeInHostPixels) {
    const WindowId window = backend_->CreateWindow("scaled", Rect{0, 0, 8, 6}, 0);
    // Events from creating the window would shift the indices compared below.
    Drain();
    SDL_Event events[] = {
        PointerAt(SDL_MOUSEMOTION, window, 7, 9),
        PointerAt(SDL_MOUSEBUTTONDOWN, window, -1, 5),
        PointerAt(SDL_MOUSEBUTTONUP, window, 15, 11),
    };
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.windowID = window;
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    moved.window.data1 = 21;
    moved.window.data2 = 41;
    SDL_PushEvent(&moved);

    const std::vector<BackendEvent> host = Drain();
    ASSERT_EQ(host.size(), 4u);
    // Halves are rounded down, not towards zero: -1 becomes -1, where plain integer division would
    // give 0 and put a pointer left of the window inside it. The window's own move from (21, 41)
    // is rounded the same way, to (10, 20).
    const Point expected[] = {{3, 4}, {-1, 2}, {7, 5}, {10, 20}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ((Point{host[i].X, host[i].Y}), expected[i]) << i;
    }
    EXPECT_EQ(host[3].EventType, BackendEvent::Type::Moved);
}

// The in-memory display is 1024 x 768: a form at 100, 100 that is 608 x 226 in host pixels would
// end at 2832 across at factor 4.
TEST_F(SdlBackendOnDummyDisplay, AWindowThatWouldRunOffTheDisplayIsPlacedOnIt) {
    Start("4");
    const WindowId big = backend_->CreateWindow("big", Rect{100, 100, 708, 326}, 0);
    SDL_Point place;
    SDL_GetWindowPosition(backend_->Window(big)->Native(), &place.x, &place.y);
    EXPECT_EQ(place.x, 0);
    EXPECT_EQ(place.y, 0);
    const WindowId small = backend_->CreateWindow("small", Rect{200, 100, 300, 150}, 0);
    SDL_GetWindowPosition(backend_->Window(small)->Native(), &place.x, &place.y);
    EXPECT_EQ(place.x, 1024 - 400);  // moved left just enough
    EXPECT_EQ(place.y, 400);
    backend_->MoveWindow(small, Rect{10, 10, 110, 60});
    SDL_GetWindowPosition(backend_->Window(small)->Native(), &place.x, &place.y);
    EXPECT_EQ(place.x, 40);
    EXPECT_EQ(place.y, 40);
}

TEST_F(SdlBackendOnDummyDisplay, AChangedScaleShowsEveryWindowAnewAtItsPlaceAndSize) {
    const WindowId window = backend_->CreateWindow("main", Rect{10, 20, 18, 26}, 0);
    backend_->Present(window, Filled(8, 6, 0x00336699), RectOfSize(8, 6));
    backend_->SetScale(2.5);
    EXPECT_EQ(backend_->Scale(), 2.5);
    EXPECT_EQ(backend_->DesktopScale(), 1);
    SDL_Point place;
    SDL_GetWindowPosition(backend_->Window(window)->Native(), &place.x, &place.y);
    EXPECT_EQ(place.x, 25);
    EXPECT_EQ(place.y, 50);
    SDL_Surface& surface = SurfaceOf(window);
    ASSERT_EQ(surface.w, 20);
    ASSERT_EQ(surface.h, 15);
    EXPECT_EQ(SurfaceColor(surface, 19, 14), KeptColor(*surface.format, 0x00336699));
    backend_->SetScale(9);  // the nearest factor there is
    EXPECT_EQ(backend_->Scale(), 4);
    EXPECT_EQ(SurfaceOf(window).w, 32);
}

// A window manager may put the window between two host pixels; asking it for the place it
// already has must not make it jump.
TEST_F(SdlBackendAtScaleTwo, AWindowBetweenHostPixelsStaysUntilAskedForAnotherPlace) {
    const WindowId window = backend_->CreateWindow("placed", Rect{0, 0, 8, 6}, 0);
    // Goes to SDL directly, since a move through the backend lands on even positions at this
    // scale.
    SDL_SetWindowPosition(backend_->Window(window)->Native(), 21, 41);
    // (21, 41) rounds down to the host place (10, 20), which is the one asked for, so the window
    // must not be pulled to (20, 40).
    backend_->MoveWindow(window, Rect{10, 20, 18, 26});
    EXPECT_EQ(ScreenPlace(window), (Point{21, 41}));
    // One host pixel further right is another place, so both coordinates are set afresh to twice
    // the host's: y goes from 41 to 40 although its host value is still 20.
    backend_->MoveWindow(window, Rect{11, 20, 19, 26});
    EXPECT_EQ(ScreenPlace(window), (Point{22, 40}));
}

}  // namespace
}  // namespace host
