#pragma once

#include <string>

// Internal to the data layer: the few POSIX file steps its readers and writer share.
namespace data {

// The OS's own text for an errno value.
std::string OsReason(int error);

// Opens `path` for reading. Throws DataError (line 0) when it cannot, also
// when it is a folder, which open() would accept and read() then refuse.
int OpenForReading(const std::string& path);

// Owns a file descriptor and closes it when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now, for callers that must see the result of close().
    // Returns 0 or the errno of the failure.
    int Close();

private:
    int fd_;
};

}  // namespace data
