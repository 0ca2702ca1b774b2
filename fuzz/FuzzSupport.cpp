#include "FuzzSupport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

namespace {

std::string ScratchBase() {
    const char* const tmpdir = std::getenv("TMPDIR");
    if (tmpdir && *tmpdir) {
        return tmpdir;
    }
    struct stat status {};
    return ::stat("/dev/shm", &status) == 0 && S_ISDIR(status.st_mode) ? "/dev/shm" : "/tmp";
}

std::string MakeFolder() {
    std::string pattern = ScratchBase() + "/periodic-fuzz.XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot make %s: %s\n", pattern.c_str(), std::strerror(errno));
        std::abort();
    }
    return pattern;
}

}  // namespace

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "==== invariant broken: %s\n", what);
        std::abort();
    }
}

ScratchFile::ScratchFile(const std::string& name)
    : folder_(MakeFolder()), path_(folder_ + "/" + name) {}

ScratchFile::~ScratchFile() {
    ::unlink(path_.c_str());
    ::rmdir(folder_.c_str());
}

void ScratchFile::Write(std::string_view content) const {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(fd >= 0, "cannot open the scratch file");
    while (!content.empty()) {
        const ssize_t count = ::write(fd, content.data(), content.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        Require(count > 0, "cannot write the scratch file");
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    Require(::close(fd) == 0, "cannot close the scratch file");
}

std::vector<std::string_view> SplitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        const std::size_t lineFeed = content.find('\n');
        std::string_view line = content.substr(0, lineFeed);
        content.remove_prefix(lineFeed == std::string_view::npos ? content.size() : lineFeed + 1);
        if (lineFeed != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

bool IsBlank(std::string_view text) {
    for (const char byte : text) {
        if (byte != ' ' && byte != '\t') {
            return false;
        }
    }
    return true;
}

bool IsAscii(std::string_view text) {
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i < static_cast<std::size_t>(length)) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

bool IsDecimal(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && text[i] == ' ') {
        ++i;
    }
    while (end > i && text[end - 1] == ' ') {
        --end;
    }
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    for (; i < end && isDigit(text[i]); ++i) {
        ++digits;
    }
    if (i < end && text[i] == '.') {
        for (++i; i < end && isDigit(text[i]); ++i) {
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (i == end || !isDigit(text[i])) {
            return false;
        }
        while (i < end && isDigit(text[i])) {
            ++i;
        }
    }
    return i == end;
}

double Decimal(std::string_view text) {
    const std::string terminated(text);
    return std::strtod(terminated.c_str(), nullptr);
}

std::string CheckError(const data::DataError& error, const std::string& path,
                       const std::vector<std::string_view>& lines) {
    Require(error.File() == path, "the error names another file");
    Require(error.Line() > 0, "an error after the file was opened names no line");
    Require(error.Line() <= static_cast<long>(lines.size()), "the error names a line past the end");
    Require(error.Field() >= 0, "the error names a negative field");
    std::string position = path + " 第 " + std::to_string(error.Line()) + " 行";
    if (error.Field() > 0) {
        position += "第 " + std::to_string(error.Field()) + " 个字段";
    }
    const std::string_view message = error.what();
    Require(message.substr(0, position.size()) == position,
            "the message does not start with the file and line");
    Require(message.size() > position.size(), "the message names no problem");
    Require(IsValidUtf8(message), "the message is not valid UTF-8");
    return std::string(message.substr(position.size()));
}

}  // namespace fuzz
