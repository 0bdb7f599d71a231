// Whole-file reads, and writes through a temporary file renamed over the target.
#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "storage/file_error.h"

namespace pipkorn {

namespace {

std::string unableToWrite(const std::filesystem::path& target) {
    return "Unable to write to " + EscapeControls(target.string(), kShownPathChars);
}

[[noreturn]] void failWrite(const std::filesystem::path& target, int error) {
    throw FileError(unableToWrite(target), std::strerror(error));
}

}  // namespace

StagedFile::StagedFile(const std::filesystem::path& target, std::string_view bytes, unsigned mode)
    : target_(target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // Appended rather than "." + ...: g++ 12 at -O3 warns falsely (-Wrestrict) on the latter.
    std::string pattern = (folder / std::string(1, '.').append(target.filename().string()).append(".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) failWrite(target, errno);
    name_ = std::move(pattern);
    int error = 0;
    while (!bytes.empty() && error == 0) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (error == 0 && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(name_.c_str());
        failWrite(target, error);
    }
}

StagedFile::~StagedFile() {
    if (!name_.empty()) ::unlink(name_.c_str());
}

void StagedFile::putInPlace() {
    if (::rename(name_.c_str(), target_.c_str()) != 0) failWrite(target_, errno);
    name_.clear();
    // The rename itself reaches the disk with the folder; a failure here changes nothing on disk.
    std::filesystem::path folder = target_.parent_path();
    if (folder.empty()) folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void WriteFileAtomically(const std::filesystem::path& requested, std::string_view bytes) {
    std::filesystem::path target = requested;
    std::error_code ec;
    // A link is followed, so the file it points at is replaced and the link stays.
    if (std::filesystem::is_symlink(target, ec)) {
        const auto real = std::filesystem::canonical(target, ec);
        if (!ec) target = real;
    }

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    mode_t mode = 0644;
    if (exists) {
        if (!S_ISREG(old.st_mode)) failWrite(requested, EISDIR);
        if (::access(target.c_str(), W_OK) != 0) failWrite(requested, errno);
        // Root passes access(); a file nobody may write is still meant to stay as it is.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) failWrite(requested, EACCES);
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    try {
        StagedFile staged(target, bytes, mode);
        staged.putInPlace();
    } catch (const FileError& e) {
        // Named as asked, not as the link resolved.
        throw FileError(unableToWrite(requested), e.detail());
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    const std::string cannotOpen = "Cannot open file \"" + EscapeControls(file.string(), kShownPathChars) + "\"";
    // Not blocking on open, so a pipe put in the file's place cannot hang the program.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A file under a path whose folder is a file does not exist either.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw FileError(cannotOpen, std::strerror(errno));
    }
    struct stat st {};
    std::string bytes;
    int error = 0;
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        error = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        error = EINVAL;
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        error = EFBIG;
    } else {
        // Read in pieces and stop past the limit, in case the file grows while it is read.
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                error = errno;
                break;
            }
            if (n == 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
            if (bytes.size() > maxBytes) {
                error = EFBIG;
                break;
            }
        }
    }
    ::close(fd);
    if (error != 0) throw FileError(cannotOpen, std::strerror(error));
    return bytes;
}

}  // namespace pipkorn
