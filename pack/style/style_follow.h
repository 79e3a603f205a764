#pragma once
// Following a style file: whenever the file is saved, the style is loaded from it again and
// applied to its registered controls.
//
// The file's name is followed by the host (host/system/name_follow.h): a save that renames a
// new file over the old one, one that rewrites the file in place, a file deleted and made
// again, a folder deleted or renamed and made again, and every change along a chain of symbolic
// links at the name are taken. The follow's thread hands each change to the loop's thread
// through the application's mailbox (host/ui/loop_mailbox.h); there the file is loaded with
// SaveLoadStyle and, when it loads, applied with ApplyStyleChanges: a control whose values stay
// the same is neither rebuilt nor repainted, one that changes is rebuilt and repainted once, in
// one paint round, so no picture between the old look and the new one is ever presented. A
// file that does not load (too short, too large, unreadable) changes nothing, and the next good
// save is taken. Saves that come faster than the loop reloads are read together: the last one
// wins. At rest nothing runs: the thread blocks in the kernel and no timer starts.
//
// Nothing goes wrong in silence: a part of the name that cannot be watched (the kernel's watch
// limit, a folder that may not be read, a link loop) and a save that does not load are the
// follow's problem, which the program reads with StyleFollowProblem or is told of as it
// changes.
//
// The style owns what follows its file (TzStyle::Follow): StopFollowingStyleFile, following
// another file, or destroying the style ends the thread and closes its descriptors. Once the
// application has ended, changes are no longer taken.

#include <functional>
#include <memory>
#include <string>

#include "host/gfx/public_api.h"
#include "pack/style/style.h"

namespace host {
class NameFollow;
}

ZOVA_PUBLIC_BEGIN

namespace zova {

// What follows a style's file; made by FollowStyleFile and owned by the style.
class TzStyleFollow {
  public:
    struct Reload;
    // Made by FollowStyleFile: reloads through reload whenever watch reports a change.
    TzStyleFollow(std::shared_ptr<Reload> reload, std::unique_ptr<host::NameFollow> watch);
    ~TzStyleFollow();  // the watch ends first, so no reload is asked for after it
    TzStyleFollow(const TzStyleFollow&) = delete;
    TzStyleFollow& operator=(const TzStyleFollow&) = delete;

    // What the reloads share with the loop's thread: the file, the callbacks and the
    // follow's problem, which StyleFollowProblem reads.
    const Reload& State() const { return *reload_; }

  private:
    std::shared_ptr<Reload> reload_;
    std::unique_ptr<host::NameFollow> watch_;
};

// On the loop's thread, with an application running: loads the file and applies what changed
// when it loads, then follows it; onReload, when given, runs on the loop's thread after every
// load that succeeded and its restyle (a program may check the style there, or show it), and
// onProblem, when given, each time the follow's problem changes (see StyleFollowProblem), with
// the new one, and already before this returns when there is one at the start. A style follows
// one file at a time: this replaces what the style followed before. A file, or a folder, that
// does not exist yet is taken when it is made. False, with nothing followed, when no
// application runs, fileName names no file (it ends with a slash) or no follow can be started.
bool FollowStyleFile(TzStyle& style, const std::string& fileName,
                     std::function<void()> onReload = {},
                     std::function<void(const std::string& problem)> onProblem = {});

// What keeps the style from following its file fully, one line: what of the name cannot be
// watched (and is checked every half second meanwhile), or that the last version of the file
// did not load and why; empty when nothing does or the style follows no file.
std::string StyleFollowProblem(const TzStyle& style);

// Ends the following; the style stays as it is.
void StopFollowingStyleFile(TzStyle& style);

}  // namespace zova

ZOVA_PUBLIC_END
