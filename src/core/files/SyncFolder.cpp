/*
 * Fsyncs a folder through a short-lived descriptor, reporting no failure.
 */
#include "core/files/SyncFolder.h"

#include <fcntl.h>
#include <unistd.h>

void SyncFolder(const std::filesystem::path& folder) {
    // O_DIRECTORY makes open() fail on anything but a folder.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
