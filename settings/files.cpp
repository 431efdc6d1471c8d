#include "settings/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/integers.h"
#include "settings/local_text.h"

namespace lexon {
namespace {

constexpr const char* kLineEnd = "\r\n";
// Suffix of a file being written; no server file can carry it, since those all end
// in ".ini".
constexpr const char* kPendingSuffix = ".new";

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

void RemoveQuietly(const std::vector<std::filesystem::path>& paths) {
    for (const auto& path : paths)
        ::unlink(path.c_str());
}

// A read-only lexon.ini is the user's wish that it stay as it is; replacing it by a
// rename would not notice the flag, so it is tested first.
mode_t CheckMainFileWritable(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return 0644;
    if (S_ISDIR(st.st_mode) || (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
        throw InOutError("File access denied");
    return st.st_mode & 07777;
}

}  // namespace

bool CheckKey(const std::string& line, const std::string& key, Notifier& notifier) {
    if (line == key)
        return true;
    notifier.Warning("Corrupt file lexon.ini. No " + key + " key!");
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

bool ClearDir(const std::filesystem::path& folder, Notifier& notifier,
              const std::set<std::string>& keep) {
    std::error_code ec;
    std::vector<std::filesystem::directory_entry> entries;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        entries.push_back(*it);
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        // A link is removed as a link: its target may lie outside the folder.
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
            ClearDir(entry.path(), notifier);
            continue;
        }
        if (keep.count(name) != 0)
            continue;
        if (::unlink(entry.path().c_str()) != 0)
            notifier.Notice("Could NOT delete " + entry.path().string());
    }
    return true;
}

SettingsFiles::SettingsFiles(std::filesystem::path base, Notifier& notifier,
                             PasswordProtector& protector)
    : base_(std::move(base)), notifier_(notifier), protector_(protector) {}

bool LeavesServersFolder(const std::string& address) {
    return address.find('/') != std::string::npos || address.find('\0') != std::string::npos;
}

bool IsPlainServerFileName(const std::string& address) {
    if (LeavesServersFolder(address) || address == "." || address == "..")
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

std::filesystem::path SettingsFiles::ServerFile(const std::string& name) const {
    if (LeavesServersFolder(name))
        throw RuntimeError("The server address \"" + name +
                           "\" cannot name a file in the servers folder");
    return ServersFolder() / (name + ".ini");
}

WholeInfo SettingsFiles::File2Info() {
    lastReadFailed_ = true;
    WholeInfo info = Read();
    lastReadFailed_ = false;
    return info;
}

WholeInfo SettingsFiles::Read() {
    WholeInfo info;
    TextReader main(ReadWholeFile(MainFile()));
    ProxyRec& proxy = info.Proxy;
    proxy.ProxyType = ReadKey(main, "[proxytype]", notifier_);
    proxy.ProxyAddress = ReadKey(main, "[proxyadress]", notifier_);
    proxy.ProxyPort = ReadKey(main, "[proxyport]", notifier_);
    proxy.ProxyAuth = ReadKey(main, "[proxyauth]", notifier_);
    proxy.ProxyLogin = ReadKey(main, "[proxylogin]", notifier_);
    proxy.ProxyPassword = protector_.Unprotect(ReadKey(main, "[proxypassword]", notifier_));

    if (SearchKey(main, "[servers]", notifier_)) {
        do {
            std::string line = main.ReadLine();
            if (!line.empty())
                info.ServerNames.push_back(std::move(line));
        } while (!main.AtEnd());
    }

    info.Servers.resize(info.ServerNames.size());
    for (std::size_t i = 0; i < info.ServerNames.size(); ++i) {
        ServersRec& server = info.Servers[i];
        TextReader file(ReadWholeFile(ServerFile(info.ServerNames[i])));
        server.Caption = ReadKey(file, "[caption]", notifier_);
        server.Address = ReadKey(file, "[address]", notifier_);
        server.Port = StrToPort(ReadKey(file, "[port]", notifier_));
        server.UTF8 = ReadKey(file, "[utf8]", notifier_) == "true";
        SearchKey(file, "[bases]", notifier_);
        do {
            server.Bases.push_back(file.ReadLine());
        } while (!file.AtEnd());
    }
    return info;
}

void SettingsFiles::Info2File(WholeInfo info) {
    const std::size_t entries = info.ServerNames.size();
    if (info.Servers.size() < entries)
        throw RuntimeError("The server list is inconsistent; nothing was saved");

    // Everything is checked and prepared before the disk is touched. Two entries with
    // the same address share a file: the later one's data wins.
    std::map<std::string, std::string> serverFiles;
    for (std::size_t i = 0; i < entries; ++i) {
        ServerFile(info.Servers[i].Address);
        serverFiles[info.Servers[i].Address + ".ini"] = ServerFileText(info.Servers[i]);
    }
    const mode_t mainMode = CheckMainFileWritable(MainFile());
    const std::string mainText =
        MainFileText(info, protector_.Protect(info.Proxy.ProxyPassword), entries);

    // Write the new set beside the old one.
    std::vector<std::filesystem::path> pending;
    const std::filesystem::path mainPending = MainFile().string() + kPendingSuffix;
    try {
        pending.push_back(mainPending);
        WriteFileDurably(mainPending, mainText);
        ::chmod(mainPending.c_str(), mainMode);
        for (const auto& [name, text] : serverFiles) {
            pending.push_back(ServersFolder() / (name + kPendingSuffix));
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
            std::filesystem::path target = pending[k];
            target.replace_extension();
            ReplaceFile(pending[k], target);
            pending[k].clear();
        }
        SyncFolder(ServersFolder());
        ReplaceFile(mainPending, MainFile());
        pending.front().clear();
        SyncFolder(base_);
    } catch (...) {
        RemoveQuietly(pending);
        throw;
    }

    std::set<std::string> owned;
    for (const auto& entry : serverFiles)
        owned.insert(entry.first);
    ClearDir(ServersFolder(), notifier_, owned);
}

}  // namespace lexon
