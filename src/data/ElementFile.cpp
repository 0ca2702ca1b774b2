#include "ElementFile.h"

#include <iconv.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "DataError.h"
#include "NumberText.h"
#include "PosixFile.h"

namespace data {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
// Longer lines are faults, found before they can fill the memory.
constexpr std::size_t kMaxLineLength = 1024 * 1024;
constexpr int kNumericFieldCount = 15;
constexpr int kTextPartTabs = 9;
// Enough of a bad field to recognise it in a message.
constexpr std::size_t kQuotedBytes = 40;

// Each numeric field is either a 16-bit integer or a single; the other is null.
struct NumericField {
    int16_t ElementRecord::*Integer;
    float ElementRecord::*Single;
};

constexpr std::array<NumericField, kNumericFieldCount> kNumericFields{{
    {&ElementRecord::AtomicNumber, nullptr},
    {nullptr, &ElementRecord::AtomicWeight},
    {nullptr, &ElementRecord::BoilingPoint},
    {nullptr, &ElementRecord::MeltingPoint},
    {nullptr, &ElementRecord::Density},
    {&ElementRecord::SpareInteger, nullptr},
    {&ElementRecord::ElectronCount1, nullptr},
    {&ElementRecord::ElectronCount2, nullptr},
    {&ElementRecord::ElectronCount3, nullptr},
    {&ElementRecord::ElectronCount4, nullptr},
    {nullptr, &ElementRecord::AtomicRadius},
    {nullptr, &ElementRecord::CovalentRadius},
    {nullptr, &ElementRecord::ElectronAffinity},
    {nullptr, &ElementRecord::EnthalpyOfFusion},
    {nullptr, &ElementRecord::EnthalpyOfVaporisation},
}};

constexpr std::array<std::string ElementRecord::*, kTextPartTabs + 1> kTextFields{{
    &ElementRecord::StableOxidationStates,
    &ElementRecord::OxidationStates,
    &ElementRecord::OrbitalLabel1,
    &ElementRecord::OrbitalLabel2,
    &ElementRecord::OrbitalLabel3,
    &ElementRecord::OrbitalLabel4,
    &ElementRecord::SpareText,
    &ElementRecord::PhaseCode,
    &ElementRecord::Symbol,
    &ElementRecord::ElementName,
}};

bool IsAscii(std::string_view bytes) {
    unsigned char high = 0;
    for (const char byte : bytes) {
        high |= static_cast<unsigned char>(byte);
    }
    return high < 0x80;
}

bool IsBlank(std::string_view line) {
    for (const char byte : line) {
        if (byte != ' ' && byte != '\t') {
            return false;
        }
    }
    return true;
}

// Fields are a few bytes long; a plain loop beats a call of memchr for each.
std::size_t FindTab(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t') {
            return i;
        }
    }
    return std::string_view::npos;
}

class Converter {
public:
    Converter() : cd_(iconv_open("UTF-8", "GB18030")) {}
    ~Converter() {
        if (IsOpen()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Appends the UTF-8 of `bytes` to `out`. Returns 0, or the errno of the
    // fault (EILSEQ, EINVAL for a cut character) with what came before it in `out`.
    int Decode(std::string_view bytes, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        const std::size_t start = out.size();
        // A GB18030 character takes at most twice its bytes in UTF-8 (FE 51 is U+20087).
        out.resize(start + bytes.size() * 2);
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* outNext = out.data() + start;
        std::size_t outLeft = out.size() - start;
        const int error =
            iconv(cd_, &in, &inLeft, &outNext, &outLeft) == static_cast<std::size_t>(-1) ? errno
                                                                                         : 0;
        out.resize(static_cast<std::size_t>(outNext - out.data()));
        return error;
    }

private:
    iconv_t cd_;
};

}  // namespace

class ElementFile::Impl {
public:
    explicit Impl(const std::string& path) : path_(path), fd_(OpenForReading(path)) {
        if (!converter_.IsOpen()) {
            throw DataError(path_, 0, 0, "无法解码：系统的 iconv 不支持 GB18030");
        }
    }

    const std::string& Path() const { return path_; }
    long LineNumber() const { return lineNumber_; }

    bool AtEnd() {
        if (linePending_) {
            return false;
        }
        while (NextLine()) {
            if (!IsBlank(line_)) {
                linePending_ = true;
                return false;
            }
        }
        return true;
    }

    void Read(ElementRecord& record) {
        if (AtEnd()) {
            throw DataError(path_, 0, 0, "已读到文件末尾，没有更多记录");
        }
        linePending_ = false;

        std::string_view rest = line_;
        for (int index = 0; index < kNumericFieldCount; ++index) {
            const int field = index + 1;
            const std::size_t tab = FindTab(rest);
            StoreNumber(rest.substr(0, tab), field, kNumericFields[index], record);
            if (tab == std::string_view::npos) {
                Fail(field + 1,
                     field < kNumericFieldCount
                         ? "缺失：这一行只有 " + std::to_string(field) + " 个数字，要有 15 个"
                         : std::string("缺失：15 个数字之后没有文本部分"));
            }
            rest.remove_prefix(tab + 1);
        }

        for (int tabs = 0; tabs < kTextPartTabs; ++tabs) {
            const std::size_t tab = FindTab(rest);
            if (tab == std::string_view::npos) {
                Fail(kNumericFieldCount + tabs + 2,
                     "缺失：文本部分只有 " + std::to_string(tabs) + " 个 TAB，要有九个");
            }
            StoreText(rest.substr(0, tab), kNumericFieldCount + tabs + 1,
                      record.*kTextFields[tabs]);
            rest.remove_prefix(tab + 1);
        }
        StoreText(rest, kNumericFieldCount + kTextPartTabs + 1, record.*kTextFields[kTextPartTabs]);
    }

private:
    [[noreturn]] void Fail(int field, const std::string& problem) const {
        throw DataError(path_, lineNumber_, field, problem);
    }

    // Moves line_ to the next line without its line end; false at the end of
    // the file. A line that runs past the end of the buffer is gathered in
    // longLine_, up to the limit.
    bool NextLine() {
        longLine_.clear();
        bool spilled = false;
        for (;;) {
            if (begin_ == end_ && !Fill()) {
                if (!spilled) {
                    return false;
                }
                ++lineNumber_;
                line_ = longLine_;
                break;
            }
            const std::string_view available(buffer_.data() + begin_, end_ - begin_);
            const std::size_t lineFeed = available.find('\n');
            if (lineFeed == std::string_view::npos) {
                // One byte over the limit may still be the CR of the line end.
                if (longLine_.size() + available.size() > kMaxLineLength + 1) {
                    ++lineNumber_;
                    Fail(0, "太长，超过 1 MiB");
                }
                longLine_.append(available);
                spilled = true;
                begin_ = end_;
                continue;
            }
            ++lineNumber_;
            begin_ += lineFeed + 1;
            if (spilled) {
                longLine_.append(available.substr(0, lineFeed));
                line_ = longLine_;
            } else {
                line_ = available.substr(0, lineFeed);
            }
            break;
        }
        if (!line_.empty() && line_.back() == '\r') {
            line_.remove_suffix(1);
        }
        if (line_.size() > kMaxLineLength) {
            Fail(0, "太长，超过 1 MiB");
        }
        return true;
    }

    bool Fill() {
        if (endOfFile_) {
            return false;
        }
        for (;;) {
            const ssize_t count = ::read(fd_.Get(), buffer_.data(), buffer_.size());
            if (count > 0) {
                begin_ = 0;
                end_ = static_cast<std::size_t>(count);
                return true;
            }
            if (count == 0) {
                endOfFile_ = true;
                return false;
            }
            if (errno != EINTR) {
                throw DataError(path_, 0, 0, "读取失败：" + OsReason(errno));
            }
        }
    }

    void StoreNumber(std::string_view text, int field, const NumericField& target,
                     ElementRecord& record) {
        double value = 0;
        if (!ParseNumber(text, value)) {
            if (!IsBlank(text)) {
                Fail(field, "不是数字：" + Quoted(text));
            }
            // An empty field is no value, which only a single can hold.
            if (target.Integer) {
                Fail(field, "是空的，这里要有一个整数");
            }
            record.*target.Single = std::numeric_limits<float>::quiet_NaN();
            return;
        }
        if (target.Integer) {
            const double whole = RoundHalfEven(value);
            if (!(whole >= std::numeric_limits<int16_t>::min() &&
                  whole <= std::numeric_limits<int16_t>::max())) {
                Fail(field, "超出 16 位整数的范围（-32768 到 32767）：" + Quoted(text));
            }
            record.*target.Integer = static_cast<int16_t>(whole);
        } else {
            if (std::fabs(value) > FLT_MAX) {
                Fail(field, "超出单精度数的范围：" + Quoted(text));
            }
            record.*target.Single = static_cast<float>(value);
        }
    }

    void StoreText(std::string_view bytes, int field, std::string& target) {
        if (IsAscii(bytes)) {
            target.assign(bytes);
            return;
        }
        target.clear();
        if (converter_.Decode(bytes, target) != 0) {
            Fail(field, "不是有效的 GB18030 文本");
        }
    }

    // The start of a faulty field for a message: decoded where it can be,
    // otherwise byte by byte; control and undecodable bytes are shown as \xNN.
    std::string Quoted(std::string_view bytes) {
        const bool cut = bytes.size() > kQuotedBytes;
        bytes = bytes.substr(0, kQuotedBytes);
        std::string decoded;
        const int error = converter_.Decode(bytes, decoded);
        // A cut through the last character only drops that character.
        const bool readable = error == 0 || (cut && error == EINVAL);
        std::string shown = "“";
        for (const char byte : readable ? std::string_view(decoded) : bytes) {
            const auto code = static_cast<unsigned char>(byte);
            if (code < 0x20 || (!readable && code >= 0x80)) {
                static constexpr char kHex[] = "0123456789ABCDEF";
                shown += "\\x";
                shown += kHex[code >> 4];
                shown += kHex[code & 0xF];
            } else {
                shown += byte;
            }
        }
        if (cut) {
            shown += "…";
        }
        shown += "”";
        return shown;
    }

    const std::string path_;
    FileDescriptor fd_;
    Converter converter_;
    std::array<char, kBufferSize> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool endOfFile_ = false;
    std::string longLine_;
    // The current line, in buffer_ or longLine_; valid until the next NextLine.
    std::string_view line_;
    // AtEnd has found line_ and it has not been read yet.
    bool linePending_ = false;
    long lineNumber_ = 0;
};

ElementFile::ElementFile(const std::string& path) : impl_(std::make_unique<Impl>(path)) {}

ElementFile::~ElementFile() = default;

bool ElementFile::AtEnd() {
    return impl_->AtEnd();
}

void ElementFile::ReadElementRecord(ElementRecord& record) {
    impl_->Read(record);
}

long ElementFile::LineNumber() const {
    return impl_->LineNumber();
}

const std::string& ElementFile::Path() const {
    return impl_->Path();
}

}  // namespace data
