#include "DataError.h"

#include <utility>

namespace data {

namespace {

// "<file> 第 17 行第 3 个字段<problem>": the problem reads on from where it is.
std::string ComposeMessage(const std::string& file, long line, int field,
                           const std::string& problem) {
    std::string message = file + " ";
    if (line > 0) {
        message += "第 " + std::to_string(line) + " 行";
    }
    if (field > 0) {
        message += "第 " + std::to_string(field) + " 个字段";
    }
    message += problem;
    return message;
}

}  // namespace

DataError::DataError(std::string file, long line, int field, const std::string& problem)
    : std::runtime_error(ComposeMessage(file, line, field, problem)),
      file_(std::move(file)),
      line_(line),
      field_(field) {}

}  // namespace data
