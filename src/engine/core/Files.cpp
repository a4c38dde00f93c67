/*
 * Works on raw POSIX descriptors, which let it flush to disk, claim names exclusively and give the
 * reason from errno. Failures go through Fail, which fills the error text if one was asked for and
 * returns false, so a bool function can return its result directly. Reads and writes interrupted
 * by a signal (EINTR) are repeated.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::Files {
namespace {

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Reads errno, so it must run before another call can change it.
std::string Reason(const Path& path, const char* what) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteFully(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the bytes: if 60 of 100 are taken, the next round offers the
        // other 40.
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool Exists(const Path& path) {
    std::error_code ec;
    // The error_code overload does not throw; a missing path, a folder or a failed check gives
    // false.
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> ReadAll(const Path& path, std::string* error, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, Reason(path, "cannot open"));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, Reason(path, "cannot read"));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // Tested before appending, so the result never grows past the limit; a file of exactly
        // maxBytes passes.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            Fail(error, path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool WriteAll(const Path& path, std::string_view bytes, std::string* error) {
    Path temporary = path;
    // Appends to the file name, so "save" becomes "save.tmp" in the same folder, where a rename
    // can replace the old file in one step.
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, Reason(temporary, "cannot create"));
    // The data must reach the disk before the rename, or a crash could leave the real name on an
    // incomplete file.
    if (!WriteFully(fd, bytes) || ::fsync(fd) != 0) {
        // Built before close and unlink, which may overwrite errno.
        const std::string reason = Reason(temporary, "cannot write");
        ::close(fd);
        ::unlink(temporary.c_str());
        return Fail(error, reason);
    }
    // close can still report a late write error, so the old file is kept until it succeeds.
    if (::close(fd) != 0) {
        const std::string reason = Reason(temporary, "cannot close");
        ::unlink(temporary.c_str());
        return Fail(error, reason);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = Reason(path, "cannot replace");
        ::unlink(temporary.c_str());
        return Fail(error, reason);
    }
    // Make the rename itself durable; a failure here leaves a whole file either way.
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Delete(const Path& path, std::string* error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return Fail(error, Reason(path, "cannot delete"));
}

std::optional<Path> CopyAside(const Path& path, const Path& stem, std::string* error) {
    // Reading comes first, so an unreadable source leaves no empty copy behind.
    const auto bytes = ReadAll(path, error);
    if (!bytes) return std::nullopt;
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    for (int number = 0; number < 10000; ++number) {
        Path candidate = folder / stem;
        if (number > 0) candidate += "." + std::to_string(number);
        // O_EXCL claims the name atomically, so an existing copy is never overwritten.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name moves on to the next number, up to stem.9999; another error ends
            // the search.
            if (errno == EEXIST) continue;
            Fail(error, Reason(candidate, "cannot create"));
            return std::nullopt;
        }
        const bool ok = WriteFully(fd, *bytes) && ::fsync(fd) == 0;
        ::close(fd);
        if (!ok) {
            Fail(error, Reason(candidate, "cannot write"));
            ::unlink(candidate.c_str());
            return std::nullopt;
        }
        return candidate;
    }
    Fail(error, "no free name for a copy of " + path.string());
    return std::nullopt;
}

}  // namespace engine::Files
