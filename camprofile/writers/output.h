// Where a command's text goes (files named by its options, or standard output), written whole or not at all.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "camdesign/text/notice.h"

namespace camprofile {

// Adds -o FILE to a command; without it (or with "-") the text goes to standard output.
CLI::Option* addOutputOption(CLI::App& command, std::string& path, const std::string& what);

// A file or standard output that could not be written: FILE_NOT_WRITTEN naming the option and the path, or
// STANDARD_OUTPUT_NOT_WRITTEN. camprofile's main prints it as a refusal (a line, or the JSON error with --json) and
// ends with status 1.
class WriteFailure : public std::exception {
public:
    explicit WriteFailure(camdesign::Notice failed) : notice(std::move(failed)) {}
    const char* what() const noexcept override { return "an output could not be written"; }
    camdesign::Notice notice;
};

// Whether two paths name one file (through links, "." and ".."), as far as the file system tells before writing.
bool sameOutputFile(const std::string& a, const std::string& b);

// One file a command writes: where, its whole text, and the option that named it (for messages).
struct OutputFile {
    std::string path, text, option;
};

// Writes every file or none: each goes to a temporary file beside it, and only when all are complete are they
// renamed onto their paths. When one fails, every temporary is removed and every file already at those paths keeps
// its bytes, and WriteFailure names the option, the path and the reason. A path that is not a plain file (a device
// such as /dev/null or /dev/full, a pipe) or that lies under /dev or /proc (/dev/stdout) cannot be renamed onto: it
// is written in place, after every temporary is complete and before any is renamed, so only such a path can have
// been written when a later one fails.
void writeFiles(const std::vector<OutputFile>& files);

// Writes every file as writeFiles does, then the report on standard output: the report comes last, once
// everything it speaks of is written.
void writeFilesAndReport(const std::vector<OutputFile>& files, const std::string& report);

// Writes text to path as writeFiles does, or to standard output when path is empty or "-" (WriteFailure when that
// fails).
void writeOutput(const std::string& path, const std::string& text, const std::string& option = "-o");

} // namespace camprofile
