#include "Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "DataError.h"
#include "NumberText.h"
#include "PosixFile.h"

namespace data {

namespace {

std::string ReadWholeFile(const std::string& path) {
    const FileDescriptor file(OpenForReading(path));
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            return text;
        } else if (errno != EINTR) {
            throw DataError(path, 0, 0, "读取失败：" + OsReason(errno));
        }
    }
}

// The file is meant to be ASCII; anything else is shown as \xNN.
std::string Quoted(std::string_view bytes) {
    std::string shown = "“";
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code >= 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
            shown += escaped;
        } else {
            shown += byte;
        }
    }
    return shown + "”";
}

class SettingsLine {
public:
    SettingsLine(const std::string& path, long number) : path_(path), number_(number) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw DataError(path_, number_, 0, problem);
    }

    float Single(double value, std::string_view text) const {
        if (std::fabs(value) > FLT_MAX) {
            Fail("的数值超出单精度数的范围：" + Quoted(text));
        }
        return static_cast<float>(value);
    }

    int16_t Integer(double value, std::string_view text) const {
        const double whole = RoundHalfEven(value);
        if (!(whole >= std::numeric_limits<int16_t>::min() &&
              whole <= std::numeric_limits<int16_t>::max())) {
            Fail("的数值超出 16 位整数的范围（-32768 到 32767）：" + Quoted(text));
        }
        return static_cast<int16_t>(whole);
    }

private:
    const std::string& path_;
    const long number_;
};

std::string SettingsText(const Settings& settings) {
    return SingleToText(std::floor(settings.AtomicRadiusColor)) + "\tAtomicRadius\r\n" +
           SingleToText(std::floor(settings.CovalentRadiusColor)) + "\tCovalentRadius\r\n" +
           IntegerToText(settings.ChartWindowMode) + "\tChartWindows\r\n" +
           IntegerToText(settings.ElementGroupMode) + "\tElementGroup\r\n";
}

std::string SaveProblem(int error) {
    switch (error) {
        case ENOENT:
            return "无法保存：文件夹不存在";
        case EACCES:
        case EPERM:
        case EROFS:
            return "无法保存：没有写入权限";
        case ENOSPC:
            return "无法保存：磁盘已满";
        default:
            return "无法保存：" + OsReason(error);
    }
}

// The new file beside the settings file; removed again unless it was renamed
// into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target)
        : name_(target + ".XXXXXX"), file_(mkostemp(name_.data(), O_CLOEXEC)) {}
    ~TemporaryFile() {
        if (CreateError() == 0 && !renamed_) {
            file_.Close();
            ::unlink(name_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // 0, or the errno of mkostemp().
    int CreateError() const { return createError_; }
    int Get() const { return file_.Get(); }
    int Close() { return file_.Close(); }
    int RenameTo(const std::string& target) {
        if (::rename(name_.c_str(), target.c_str()) != 0) {
            return errno;
        }
        renamed_ = true;
        return 0;
    }

private:
    std::string name_;
    FileDescriptor file_;
    const int createError_ = file_.Get() >= 0 ? 0 : errno;
    bool renamed_ = false;
};

// Returns 0 or the errno of the first step that failed.
int WriteAll(TemporaryFile& file, const std::string& target, const std::string& text,
             const WriteFunction& write) {
    // A replaced file keeps the permissions it had; a new one gets the usual ones.
    struct stat status {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &status) == 0) {
        mode = status.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(file.Get(), mode) != 0) {
        return errno;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(file.Get(), text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (count == 0) {
            return EIO;
        }
        written += static_cast<std::size_t>(count);
    }
    if (fsync(file.Get()) != 0) {
        return errno;
    }
    if (const int error = file.Close(); error != 0) {
        return error;
    }
    return file.RenameTo(target);
}

// Makes the folder that is to hold `file` and the missing folders above it,
// each private to the user. Returns 0 or the errno of the failure.
int MakeFolders(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == 0 || slash == std::string::npos) {
        return 0;
    }
    const std::string folder = file.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
        return 0;
    }
    if (errno != ENOENT) {
        return errno;
    }
    if (const int error = MakeFolders(folder); error != 0) {
        return error;
    }
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

}  // namespace

void ReadSettingsFile(const SettingsLocation& location, Settings& settings) {
    struct stat status {};
    const bool noOwnFile = location.File != location.DefaultFile &&
                           ::stat(location.File.c_str(), &status) != 0 && errno == ENOENT;
    ReadSettingsFile(noOwnFile ? location.DefaultFile : location.File, settings);
}

void ReadSettingsFile(const std::string& path, Settings& settings) {
    const std::string text = ReadWholeFile(path);
    // Filled on a copy, so that a faulty file changes nothing.
    Settings read = settings;
    long lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t lineFeed = text.find('\n', start);
        const std::size_t end = lineFeed == std::string::npos ? text.size() : lineFeed;
        std::string_view lineText(text.data() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!lineText.empty() && lineText.back() == '\r') {
            lineText.remove_suffix(1);
        }
        if (lineText.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }

        const SettingsLine line(path, lineNumber);
        const std::size_t tab = lineText.find('\t');
        if (tab == std::string_view::npos) {
            line.Fail("没有 TAB（每行应是数值、TAB、名称）：" + Quoted(lineText));
        }
        const std::string_view valueText = lineText.substr(0, tab);
        const std::string_view key = lineText.substr(tab + 1);
        double value = 0;
        if (!ParseNumber(valueText, value)) {
            line.Fail("的数值不是数字：" + Quoted(valueText));
        }
        if (key == "AtomicRadius") {
            read.AtomicRadiusColor = line.Single(value, valueText);
        } else if (key == "CovalentRadius") {
            read.CovalentRadiusColor = line.Single(value, valueText);
        } else if (key == "ChartWindows") {
            read.ChartWindowMode = line.Integer(value, valueText);
        } else if (key == "ElementGroup") {
            read.ElementGroupMode = line.Integer(value, valueText);
        }
    }
    settings = read;
}

void WriteSettingsFile(const std::string& path, const Settings& settings) {
    WriteSettingsFile(path, settings, ::write);
}

void WriteSettingsFile(const SettingsLocation& location, const Settings& settings) {
    if (location.MakeFolder) {
        if (const int error = MakeFolders(location.File); error != 0) {
            throw DataError(location.File, 0, 0, SaveProblem(error));
        }
    }
    WriteSettingsFile(location.File, settings);
}

void WriteSettingsFile(const std::string& path, const Settings& settings,
                       const WriteFunction& write) {
    const std::string text = SettingsText(settings);
    // The rename would replace a file that an open for writing refuses.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        throw DataError(path, 0, 0, SaveProblem(errno));
    }
    TemporaryFile file(path);
    if (file.CreateError() != 0) {
        throw DataError(path, 0, 0, SaveProblem(file.CreateError()));
    }
    if (const int error = WriteAll(file, path, text, write); error != 0) {
        throw DataError(path, 0, 0, SaveProblem(error));
    }
}

}  // namespace data
