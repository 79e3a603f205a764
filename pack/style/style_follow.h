#pragma once
// Following a style file: whenever the file is saved, the style is loaded from it again and
// applied to its registered controls.
//
// The file's name is followed (file_name_watch.h), so a save that renames a new file over the
// old one is taken as well as one that rewrites the file in place or a file deleted and made
// again. The watching thread hands each change to the loop's thread through the application's
// mailbox (host/ui/loop_mailbox.h); there the file is loaded with SaveLoadStyle and, when it
// loads, applied with ApplyStyleChanges: a control whose values stay the same is neither
// rebuilt nor repainted, one that changes is rebuilt and repainted once, in one paint round, so
// no picture between the old look and the new one is ever presented. A file that does not load
// (missing for a moment during a save, too short, too large, unreadable) changes nothing, and
// the next good save is taken. Saves that come faster than the loop reloads are read together:
// the last one wins. At rest nothing runs: the thread blocks in the kernel and no timer starts.
//
// The style owns what follows its file (TzStyle::Follow): StopFollowingStyleFile, following
// another file, or destroying the style ends the thread and closes its descriptors. Once the
// application has ended, changes are no longer taken.

#include <functional>
#include <memory>
#include <string>

#include "host/gfx/public_api.h"
#include "pack/style/style.h"

ZOVA_PUBLIC_BEGIN

namespace zova {

class FileNameWatch;

// What follows a style's file; made by FollowStyleFile and owned by the style.
class TzStyleFollow {
  public:
    struct Reload;
    // Made by FollowStyleFile: reloads through reload whenever watch reports a change.
    TzStyleFollow(std::shared_ptr<Reload> reload, std::unique_ptr<FileNameWatch> watch);
    ~TzStyleFollow();  // the watch ends first, so no reload is asked for after it
    TzStyleFollow(const TzStyleFollow&) = delete;
    TzStyleFollow& operator=(const TzStyleFollow&) = delete;

  private:
    std::shared_ptr<Reload> reload_;
    std::unique_ptr<FileNameWatch> watch_;
};

// On the loop's thread, with an application running: loads the file and applies what changed
// when it loads, then follows it; onReload, when given, runs on the loop's thread after every
// load that succeeded and its restyle (a program may check the style there, or show it). A
// style follows one file at a time: this replaces what the style followed before. False, with
// nothing followed, when no application runs or the file's folder cannot be watched; a file
// that does not exist yet is taken when it is made.
bool FollowStyleFile(TzStyle& style, const std::string& fileName,
                     std::function<void()> onReload = {});

// Ends the following; the style stays as it is.
void StopFollowingStyleFile(TzStyle& style);

}  // namespace zova

ZOVA_PUBLIC_END
