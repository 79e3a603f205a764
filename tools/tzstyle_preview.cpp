/*
 * Both functions put a PreviewSheet on an Application over a backend; the window one then runs the
 * event loop while callbacks refresh the sheet, and the PNG one handles pending work once and
 * saves the picture.
 */
#include "tools/tzstyle_preview.h"

#include <cstdio>

#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "pack/style/style_follow.h"
#include "tools/preview/preview_sheet.h"
#ifdef ZOVA_HAVE_SDL
#include "host/backend/sdl/sdl_backend.h"
#endif

// Without ZOVA_HAVE_SDL neither parameter is used, hence the attributes.
int PreviewInWindow([[maybe_unused]] TzStyle& style, [[maybe_unused]] const std::string& fileName) {
#ifdef ZOVA_HAVE_SDL
    std::string error;
    const std::unique_ptr<host::SdlBackend> backend = host::SdlBackend::Create(&error);
    if (!backend) {
        std::fprintf(stderr, "tzstyle: %s\n", error.c_str());
        return 1;
    }
    host::Application app(*backend, "tzstyle preview");
    PreviewSheet sheet(app, style);
    sheet.GetForm().SetCaption("tzstyle preview: " + fileName);
    // A problem shows on the sheet and, for whoever runs the tool from a terminal, on stderr.
    const auto showProblem = [&sheet](const std::string& problem) {
        // An empty problem still reaches the sheet but prints nothing.
        sheet.ShowFollowProblem(problem);
        if (!problem.empty()) std::fprintf(stderr, "tzstyle: %s\n", problem.c_str());
    };
    // Failure here is not fatal: the window still opens and the exit code stays 0.
    if (!zova::FollowStyleFile(
            style, fileName, [&sheet] { sheet.Refresh(); }, showProblem)) {
        std::fprintf(stderr, "tzstyle: cannot watch '%s' for saves; showing it as it is\n",
                     fileName.c_str());
    }
    app.Run();
    // The callbacks hold sheet by reference, and style outlives it, so following must end before
    // sheet is destroyed on return.
    zova::StopFollowingStyleFile(style);
    return 0;
#else
    std::fprintf(stderr, "tzstyle: this build has no SDL backend; use --png OUT.png\n");
    return 1;
#endif
}

int PreviewToPng(TzStyle& style, const std::string& pngName) {
    host::HeadlessBackend backend;
    host::Application app(backend, "tzstyle preview");
    PreviewSheet sheet(app, style);
    sheet.GetForm().Show();
    // There is no Run here, so pending work must be handled before the window is saved.
    app.ProcessPending();
    if (backend.SavePng(sheet.GetForm().Window(), pngName)) return 0;
    std::fprintf(stderr, "tzstyle: cannot write '%s'\n", pngName.c_str());
    return 1;
}
