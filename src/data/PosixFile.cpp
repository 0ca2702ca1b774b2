#include "PosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "DataError.h"

namespace data {

namespace {

std::string OpenProblem(int error) {
    switch (error) {
        case ENOENT:
            return "不存在，无法打开";
        case EACCES:
            return "没有读取权限，无法打开";
        case EISDIR:
            return "是文件夹，不是文件，无法打开";
        default:
            return "无法打开：" + OsReason(error);
    }
}

}  // namespace

std::string OsReason(int error) {
    return std::generic_category().message(error);
}

int OpenForReading(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw DataError(path, 0, 0, OpenProblem(errno));
    }
    struct stat status {};
    const int error = fstat(fd, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
    if (error != 0) {
        ::close(fd);
        throw DataError(path, 0, 0, OpenProblem(error));
    }
    return fd;
}

FileDescriptor::~FileDescriptor() {
    Close();
}

int FileDescriptor::Close() {
    if (fd_ < 0) {
        return 0;
    }
    const int result = ::close(fd_);
    fd_ = -1;
    // After close() fails with EINTR the descriptor is gone all the same on Linux.
    return result == 0 ? 0 : errno;
}

}  // namespace data
