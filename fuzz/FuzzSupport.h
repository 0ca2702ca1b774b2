#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/DataError.h"

// What both reader targets share: the file an input is written to, and the
// checks that hold for every input whichever reader takes it.
namespace fuzz {

// Stops the run with `what` on stderr; libFuzzer then keeps the input.
void Require(bool holds, const char* what);

// A file in a folder of this process's own, rewritten with each input. The
// folder is made under $TMPDIR, else /dev/shm, which keeps the writes in memory.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Path() const { return path_; }
    void Write(std::string_view content) const;

private:
    std::string folder_;
    std::string path_;
};

// The lines as both readers count them: split at LF, one CR before it dropped;
// a last piece without LF is a line unless it is empty. Any CR left in a
// line is a fault to both.
std::vector<std::string_view> SplitLines(std::string_view content);

// Only blanks and TABs, as both readers skip such lines.
bool IsBlank(std::string_view text);

bool IsAscii(std::string_view text);

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The number syntax of both readers: blanks, an optional sign, digits with
// an optional "." and fraction (a digit on at least one side), an optional
// exponent (E or e, optional sign, digits), blanks.
bool IsDecimal(std::string_view text);

// The nearest double to a decimal text, by the C library as the independent
// judge of the readers' own number parsing (the targets run in the "C" locale).
double Decimal(std::string_view text);

// Checks an error raised after `path` was opened: it names the file and a
// line of it, and its message is the file, that line, the field and a
// problem, in valid UTF-8. Returns the problem, the part of the message after
// the position.
std::string CheckError(const data::DataError& error, const std::string& path,
                       const std::vector<std::string_view>& lines);

}  // namespace fuzz
