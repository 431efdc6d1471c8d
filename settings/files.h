// The settings files beside the program: "lexon.ini" with the proxy settings and the
// server list, and one file per server in the folder "servers/".
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "settings/file_names.h"
#include "settings/model.h"
#include "settings/notifier.h"
#include "settings/password.h"
#include "settings/save_lock.h"
#include "settings/text_reader.h"

namespace lexon {

// Forward key search: reads lines until one equals `key` or the data ends, then has
// CheckKey judge the last line read. Never moves backwards.
bool SearchKey(TextReader& file, const std::string& key, Notifier& notifier);

// SearchKey, then the next line as the key's value (found or not); upper-cased for
// "[proxytype]" and "[proxyauth]".
std::string ReadKey(TextReader& file, const std::string& key, Notifier& notifier);

// True when `line` is `key`; otherwise warns "Corrupt file lexon.ini. No <key> key!".
bool CheckKey(const std::string& line, const std::string& key, Notifier& notifier);

// Deletes every file in `folder` and, recursively, in its subfolders, which stay.
// Files named in `keep` (directly in `folder`) are spared. No link is followed: a
// link is deleted as a file, and a `folder` that is itself a link is left alone. A
// file that cannot be deleted gives the notice "Could NOT delete <full path>" and
// the rest goes on. Always true.
bool ClearDir(const std::filesystem::path& folder, Notifier& notifier,
              const std::set<std::string>& keep = {});

// A server's address names its file in the servers folder, so it must stay a plain
// name there. Reading and saving refuse only a name that would reach outside the
// folder (a path delimiter, a NUL byte). A new entry must be a name that any system
// takes as a plain file name: also no "." or "..", no backslash and no control byte,
// and nothing that the system whose rules are given cannot store.
bool LeavesServersFolder(const std::string& address);
bool IsPlainServerFileName(const std::string& address, FileNameRules rules = SystemFileNameRules());

// Two addresses with the same key name one server file. On Windows, whose file names
// ignore case, the key ignores case too.
std::filesystem::path::string_type ServerFileKey(const std::string& address);

class SettingsFiles {
  public:
    SettingsFiles(std::filesystem::path base, Notifier& notifier, PasswordProtector& protector);

    // Reads lexon.ini and every server file it lists. Either the whole record or the
    // error that stopped the read.
    WholeInfo File2Info();

    // Replaces the stored configuration by `info`. A record that the files could not
    // give back (an empty or shared address, a value holding CR, LF or 1A) is refused
    // with an error before anything changes. The new files are written beside the old
    // ones and moved in place, lexon.ini last, so that a failure or a crash at any
    // point leaves a configuration that reads back; files of the servers folder that
    // no entry owns are removed at the end. The whole save holds a lock on the
    // folder, so that saves of two instances run one after the other; another copy's
    // save is awaited for a while (see SaveLock). Notices ("Could NOT delete") come once
    // the lock is released.
    void Info2File(WholeInfo info);

    // Whether the last File2Info failed; a configuration that could not be read must
    // not be written back over the files.
    bool LastReadFailed() const { return lastReadFailed_; }

    // Whether the last File2Info failed or warned of a damaged file (a missing key, an
    // empty or repeated server address): what it gave is then not what the files
    // hold, and no save the user did not ask for may replace them.
    bool LastReadImperfect() const { return lastReadImperfect_; }

    // How many reads have been started: tells one read from the next.
    unsigned long ReadCount() const { return readCount_; }

    // How a save waits while another copy of the program saves into the same folder.
    void SetLockWait(LockWait& wait) { lockWait_ = &wait; }
    LockWait& GetLockWait() const { return *lockWait_; }

    const std::filesystem::path& Base() const { return base_; }
    std::filesystem::path MainFile() const { return base_ / "lexon.ini"; }
    std::filesystem::path ServersFolder() const { return base_ / "servers"; }

  private:
    WholeInfo Read();
    std::string ReadPassword(const std::string& stored, ProxyRec& proxy);
    std::filesystem::path ServerFile(const std::string& name) const;
    void Replace(const std::string& mainText, mode_t mainMode,
                 const std::map<std::string, std::string>& serverFiles, Notifier& notices);

    std::filesystem::path base_;
    Notifier& notifier_;
    PasswordProtector& protector_;
    LockWait* lockWait_ = &SleepingLockWait();
    bool lastReadFailed_ = false;
    bool lastReadImperfect_ = false;
    unsigned long readCount_ = 0;
    bool passwordProblemTold_ = false;
};

}  // namespace lexon
