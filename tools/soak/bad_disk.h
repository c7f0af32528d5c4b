#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

// No file can grow while this lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit nothing{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// While this lives, this thread and those that it starts meanwhile are held to the modes of files as any user is: root
// may read, search and write anywhere.
class AsAnyUser {
public:
    AsAnyUser() { Permit(false); }
    ~AsAnyUser() { Permit(true); }
    AsAnyUser(const AsAnyUser&) = delete;
    AsAnyUser& operator=(const AsAnyUser&) = delete;

    static void Permit(bool everything,
                       unsigned rights = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH)) {
        __user_cap_header_struct thread{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &thread, held);
        held[0].effective = held[0].permitted & (everything ? ~0U : ~rights);
        syscall(SYS_capset, &thread, held);
    }
};

// Nobody may open a file of the folder for writing while this lives. Root may write anywhere, so this thread, and those
// that it starts meanwhile, give up that right.
class ReadOnly {
public:
    explicit ReadOnly(std::filesystem::path folder) : folder(std::move(folder)) { Permit(false); }
    ~ReadOnly() { Permit(true); }

private:
    void Permit(bool writing) const {
        const auto mode = std::filesystem::perms(writing ? 0755 : 0555);
        permissions(folder, mode);
        for (const auto& file : std::filesystem::directory_iterator(folder)) permissions(file.path(), mode);
        AsAnyUser::Permit(writing, CAP_TO_MASK(CAP_DAC_OVERRIDE));
    }

    std::filesystem::path folder;
};
