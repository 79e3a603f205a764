#pragma once
// Watching one file name for new contents with the kernel's file notification (inotify).
//
// The folder is watched, not the file: an editor that saves by writing a new file and renaming
// it over the old one leaves another file under the same name, and the watch follows the name.
// A change is a file of that name closed after writing (rewritten in place, or written anew)
// or moved there (renamed over it); a deletion is not one, the next file of that name is. One
// thread blocks in the kernel and calls onChange on that thread, once for each batch of
// changes it reads; nothing runs at rest and no timer is involved. Should the kernel drop
// events (its queue overflowed), that counts as a change.
//
// Destroying the watch ends its thread (joined) and closes its descriptors; onChange is not
// called once the destructor has returned.

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace zova {

class FileNameWatch {
  public:
    // Null when the file's folder cannot be watched (missing, no permission, no inotify watch
    // left) or fileName names no file in a folder (it ends with a slash).
    static std::unique_ptr<FileNameWatch> Start(const std::string& fileName,
                                                std::function<void()> onChange);
    ~FileNameWatch();
    FileNameWatch(const FileNameWatch&) = delete;
    FileNameWatch& operator=(const FileNameWatch&) = delete;

  private:
    FileNameWatch(int notifyFd, int stopFd, std::string name, std::function<void()> onChange);
    void Run();
    // Reads every event waiting; true when one of them is a change of the name.
    bool ReadChanges();

    int notifyFd_;
    int stopFd_;  // an eventfd the destructor writes to end the thread
    std::string name_;
    std::function<void()> onChange_;
    std::thread thread_;
};

}  // namespace zova
