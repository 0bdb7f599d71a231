// A folder that this process cannot write into, whoever runs the test. For an ordinary user a
// permission change does it; root ignores permissions, so for root the folder is covered by a
// read-only bind mount of itself in a mount namespace of the calling thread's own, which nothing
// outside the test sees. Undone when the object goes.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace pipkorn::test {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
        if (::geteuid() != 0) {
            std::error_code ec;
            std::filesystem::permissions(dir_, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                   std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove, ec);
            if (ec) error_ = "chmod: " + ec.message();
            return;
        }
        // With "/" private the mounts below never reach the machine's own namespace. In a chroot
        // "/" is no mount point and cannot be made private (EINVAL); the bind mount then shows
        // outside only if the folder's mount is shared there, and goes again with this object.
        if (::unshare(CLONE_NEWNS) != 0) {
            fail("unshare(CLONE_NEWNS)");
        } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 && errno != EINVAL) {
            fail("mount --make-rprivate /");
        } else if (::mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            fail("mount --bind");
        } else {
            mounted_ = true;
            if (::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                fail("mount -o remount,bind,ro");
        }
    }
    ~ReadOnlyFolder() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        std::error_code ec;
        if (::geteuid() != 0)
            std::filesystem::permissions(dir_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Empty when the folder is read-only now; else what failed (root needs CAP_SYS_ADMIN).
    const std::string& error() const { return error_; }

private:
    void fail(const char* what) { error_ = std::string(what) + ": " + std::strerror(errno); }

    std::filesystem::path dir_;
    bool mounted_ = false;
    std::string error_;
};

}  // namespace pipkorn::test
