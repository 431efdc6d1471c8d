#include "settings/files.h"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/integers.h"
#include "base/translation.h"
#include "settings/files_system.h"
#include "settings/local_text.h"
#include "settings/save_lock.h"

namespace lexon {
namespace {

constexpr const char* kLineEnd = "\r\n";
// The bytes that end a line or the readable data: no value can hold them and read
// back the same.
constexpr const char* kLineBreaks = "\r\n\x1A";

void AppendLine(std::string& out, const std::string& line) {
    out += line;
    out += kLineEnd;
}

void AppendPair(std::string& out, const char* key, const std::string& value) {
    AppendLine(out, key);
    AppendLine(out, value);
    AppendLine(out, "");
}

std::string MainFileText(const WholeInfo& info, const std::string& storedPassword,
                         std::size_t entries) {
    std::string out;
    AppendPair(out, "[proxytype]", info.Proxy.ProxyType);
    AppendPair(out, "[proxyadress]", info.Proxy.ProxyAddress);
    AppendPair(out, "[proxyport]", info.Proxy.ProxyPort);
    AppendPair(out, "[proxyauth]", info.Proxy.ProxyAuth);
    AppendPair(out, "[proxylogin]", info.Proxy.ProxyLogin);
    AppendPair(out, "[proxypassword]", storedPassword);
    AppendLine(out, "[servers]");
    for (std::size_t i = 0; i < entries; ++i)
        AppendLine(out, info.Servers[i].Address);
    return out;
}

std::string ServerFileText(const ServersRec& server) {
    std::string out;
    AppendPair(out, "[caption]", server.Caption);
    AppendPair(out, "[address]", server.Address);
    AppendPair(out, "[port]", std::to_string(server.Port));
    AppendPair(out, "[utf8]", server.UTF8 ? "true" : "false");
    AppendLine(out, "[bases]");
    for (const std::string& base : server.Bases)
        AppendLine(out, base);
    return out;
}

void CheckValue(const std::string& value, const std::string& what) {
    if (value.find_first_of(kLineBreaks) != std::string::npos)
        //: %1 names a setting, as "The proxy address".
        throw RuntimeError(Format(Tr("Settings",
                                     "%1 holds a line break or the byte 1A, which the "
                                     "settings files cannot hold; nothing was saved"),
                                  {what}));
}

// Everything the reader could not give back as it was written is refused before the
// disk is touched.
void CheckStorable(const WholeInfo& info, std::size_t entries) {
    const ProxyRec& proxy = info.Proxy;
    CheckValue(proxy.ProxyType, Tr("Settings", "The proxy type"));
    CheckValue(proxy.ProxyAddress, Tr("Settings", "The proxy address"));
    CheckValue(proxy.ProxyPort, Tr("Settings", "The proxy port"));
    CheckValue(proxy.ProxyAuth, Tr("Settings", "The proxy authentication"));
    CheckValue(proxy.ProxyLogin, Tr("Settings", "The proxy login"));
    CheckValue(proxy.UnreadablePassword, Tr("Settings", "The stored proxy password"));
    std::set<std::filesystem::path::string_type> addresses;
    for (std::size_t i = 0; i < entries; ++i) {
        const ServersRec& server = info.Servers[i];
        CheckValue(server.Caption,
                   Format(Tr("Settings", "The caption of the server at \"%1\""), {server.Address}));
        CheckValue(server.Address,
                   Format(Tr("Settings", "The address of server \"%1\""), {server.Caption}));
        for (const std::string& base : server.Bases)
            CheckValue(
                base, Format(Tr("Settings", "A database line of server \"%1\""), {server.Caption}));
        if (server.Address.empty())
            throw RuntimeError(
                Format(Tr("Settings", "Server \"%1\" has no address; nothing was saved"),
                       {server.Caption}));
        if (!addresses.insert(ServerFileKey(server.Address)).second)
            throw RuntimeError(Format(Tr("Settings",
                                         "The address \"%1\" of server \"%2\" is used by "
                                         "another server; nothing was saved"),
                                      {server.Address, server.Caption}));
    }
}

// Keeps what a save has to tell until the lock is released: a notice waits for the
// user, and another copy must not wait for the lock as long.
class HeldNotices : public Notifier {
  public:
    void Warning(const std::string& text) override { held_.emplace_back(true, text); }
    void Notice(const std::string& text) override { held_.emplace_back(false, text); }
    void PassOn(Notifier& to) const {
        for (const auto& [warning, text] : held_) {
            if (warning)
                to.Warning(text);
            else
                to.Notice(text);
        }
    }

  private:
    std::vector<std::pair<bool, std::string>> held_;
};

}  // namespace

bool CheckKey(const std::string& line, const std::string& key, Notifier& notifier) {
    if (line == key)
        return true;
    notifier.Warning(Format(Tr("Settings", "Corrupt file lexon.ini. No %1 key!"), {key}));
    return false;
}

bool SearchKey(TextReader& file, const std::string& key, Notifier& notifier) {
    std::string line;
    do {
        line = file.ReadLine();
    } while (line != key && !file.AtEnd());
    return CheckKey(line, key, notifier);
}

std::string ReadKey(TextReader& file, const std::string& key, Notifier& notifier) {
    SearchKey(file, key, notifier);
    std::string value = file.ReadLine();
    if (key == "[proxytype]" || key == "[proxyauth]")
        value = UpperCaseLocal(std::move(value));
    return value;
}

SettingsFiles::SettingsFiles(std::filesystem::path base, Notifier& notifier,
                             PasswordProtector& protector)
    : base_(std::move(base)), notifier_(notifier), protector_(protector) {}

bool LeavesServersFolder(const std::string& address) {
    return address.find('/') != std::string::npos || address.find('\0') != std::string::npos;
}

bool IsPlainServerFileName(const std::string& address, FileNameRules rules) {
    if (LeavesServersFolder(address) || address == "." || address == "..")
        return false;
    return std::none_of(address.begin(), address.end(),
                        [](char c) {
                            const auto byte = static_cast<unsigned char>(c);
                            return byte == '\\' || byte < 0x20 || byte == 0x7F;
                        }) &&
           CanNameFile(address, rules);
}

std::filesystem::path SettingsFiles::ServerFile(const std::string& name) const {
    if (LeavesServersFolder(name))
        throw RuntimeError(Format(
            Tr("Settings", "The server address \"%1\" cannot name a file in the servers folder"),
            {name}));
    return ServersFolder() / (name + ".ini");
}

WholeInfo SettingsFiles::File2Info() {
    ++readCount_;
    lastReadFailed_ = true;
    lastReadImperfect_ = true;
    WholeInfo info = Read();
    lastReadFailed_ = false;
    return info;
}

namespace {

// Passes every warning on and counts them.
class CountingNotifier : public Notifier {
  public:
    explicit CountingNotifier(Notifier& inner) : inner_(inner) {}
    void Warning(const std::string& text) override {
        ++warnings;
        inner_.Warning(text);
    }
    void Notice(const std::string& text) override { inner_.Notice(text); }
    int warnings = 0;

  private:
    Notifier& inner_;
};

}  // namespace

// A protected value that this account cannot open stays as stored, so that no save
// loses it; the user hears of it once.
std::string SettingsFiles::ReadPassword(const std::string& stored, ProxyRec& proxy) {
    std::string problem;
    if (std::optional<std::string> password = protector_.Unprotect(stored, problem))
        return *password;
    proxy.UnreadablePassword = stored;
    if (!passwordProblemTold_) {
        passwordProblemTold_ = true;
        notifier_.Warning(problem);
    }
    return {};
}

// A stored database list holds at most what the client takes from a server as one
// list: the window spends far more on a list item than on its bytes, and the list is
// read at every start.
constexpr std::size_t kMaxListBytes = std::size_t{4} << 20;  // the lines with their CR LF
constexpr std::size_t kMaxListLines = 65536;

WholeInfo SettingsFiles::Read() {
    CountingNotifier notifier(notifier_);
    WholeInfo info;
    TextReader main(ReadWholeFile(MainFile()));
    ProxyRec& proxy = info.Proxy;
    proxy.ProxyType = ReadKey(main, "[proxytype]", notifier);
    proxy.ProxyAddress = ReadKey(main, "[proxyadress]", notifier);
    proxy.ProxyPort = ReadKey(main, "[proxyport]", notifier);
    proxy.ProxyAuth = ReadKey(main, "[proxyauth]", notifier);
    proxy.ProxyLogin = ReadKey(main, "[proxylogin]", notifier);
    proxy.ProxyPassword = ReadPassword(ReadKey(main, "[proxypassword]", notifier), proxy);

    if (SearchKey(main, "[servers]", notifier)) {
        do {
            std::string line = main.ReadLine();
            if (!line.empty())
                info.ServerNames.push_back(std::move(line));
        } while (!main.AtEnd());
    }

    info.Servers.resize(info.ServerNames.size());
    std::set<std::filesystem::path::string_type> addresses;
    for (std::size_t i = 0; i < info.ServerNames.size(); ++i) {
        ServersRec& server = info.Servers[i];
        const std::string& name = info.ServerNames[i];
        TextReader file(ReadWholeFile(ServerFile(name)));
        server.Caption = ReadKey(file, "[caption]", notifier);
        server.Address = ReadKey(file, "[address]", notifier);
        server.Port = StrToPort(ReadKey(file, "[port]", notifier));
        server.UTF8 = ReadKey(file, "[utf8]", notifier) == "true";
        SearchKey(file, "[bases]", notifier);
        // A list longer than a server may send (from an older version, or edited by
        // hand) is read as far as it fits.
        std::size_t listBytes = 0;
        do {
            std::string line = file.ReadLine();
            listBytes += line.size() + 2;
            if (listBytes > kMaxListBytes || server.Bases.size() == kMaxListLines) {
                notifier.Warning(Format(Tr("Settings",
                                           "Corrupt server file %1.ini. Its database list is "
                                           "longer than 4 MiB or 65,536 lines; only its start "
                                           "is read!"),
                                        {name}));
                break;
            }
            server.Bases.push_back(std::move(line));
        } while (!file.AtEnd());
        // Such an entry could not be saved as it stands: its file would be lost or
        // shared with another entry, or the system could not make it.
        if (server.Address.empty())
            notifier.Warning(Format(
                Tr("Settings", "Corrupt server file %1.ini. Its address is empty!"), {name}));
        else if (!addresses.insert(ServerFileKey(server.Address)).second)
            notifier.Warning(Format(Tr("Settings",
                                       "Corrupt server file %1.ini. Its address %2 "
                                       "is that of another server!"),
                                    {name, server.Address}));
        else if (!CanNameFile(server.Address, SystemFileNameRules()))
            //: %1 is the server file's name without ".ini", %2 the address it holds.
            notifier.Warning(Format(Tr("Settings",
                                       "Corrupt server file %1.ini. Its address %2 cannot name a "
                                       "file on Windows!"),
                                    {name, server.Address}));
    }
    lastReadImperfect_ = notifier.warnings > 0;
    return info;
}

void SettingsFiles::Info2File(WholeInfo info) {
    const std::size_t entries = info.ServerNames.size();
    if (info.Servers.size() < entries)
        throw RuntimeError(Tr("Settings", "The server list is inconsistent; nothing was saved"));

    // Everything is checked and prepared before the disk is touched.
    CheckStorable(info, entries);
    std::map<std::string, std::string> serverFiles;
    for (std::size_t i = 0; i < entries; ++i) {
        ServerFile(info.Servers[i].Address);
        serverFiles[info.Servers[i].Address + ".ini"] = ServerFileText(info.Servers[i]);
    }
    const ProxyRec& proxy = info.Proxy;
    const std::string mainText =
        MainFileText(info,
                     proxy.UnreadablePassword.empty() ? protector_.Protect(proxy.ProxyPassword)
                                                      : proxy.UnreadablePassword,
                     entries);

    HeldNotices notices;
    {
        const SaveLock lock(base_, *lockWait_);
        CheckFolderWritable(base_);
        CheckServersFolder(ServersFolder(), entries > 0);
        const mode_t mainMode = CheckMainFileWritable(MainFile());
        lock.RemoveLeftovers();
        Replace(mainText, mainMode, serverFiles, notices);
    }
    notices.PassOn(notifier_);
}

// The whole save once the lock is held.
void SettingsFiles::Replace(const std::string& mainText, mode_t mainMode,
                            const std::map<std::string, std::string>& serverFiles,
                            Notifier& notices) {
    // Write the new set beside the old one, under names no one else uses.
    std::vector<std::filesystem::path> pending;
    std::vector<std::filesystem::path> targets;
    try {
        targets.push_back(MainFile());
        pending.push_back(PendingName(MainFile()));
        WriteFileDurably(pending.back(), mainText);
        KeepFileMode(pending.back(), mainMode);
        for (const auto& [name, text] : serverFiles) {
            targets.push_back(ServersFolder() / name);
            pending.push_back(PendingName(targets.back()));
            WriteFileDurably(pending.back(), text);
        }
    } catch (...) {
        RemoveQuietly(pending);
        throw;
    }

    // Move it in place: each server file in one step, lexon.ini last. Until lexon.ini
    // is replaced, the old list still names only files that exist.
    try {
        for (std::size_t k = 1; k < pending.size(); ++k) {
            ReplaceFile(pending[k], targets[k]);
            pending[k].clear();
        }
        SyncFolder(ServersFolder());
        ReplaceFile(pending.front(), MainFile());
        pending.front().clear();
        SyncFolder(base_);
    } catch (...) {
        RemoveQuietly(pending);
        throw;
    }

    std::set<std::string> owned;
    for (const auto& entry : serverFiles)
        owned.insert(entry.first);
    ClearDir(ServersFolder(), notices, owned);
}

}  // namespace lexon
