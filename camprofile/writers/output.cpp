// Writing a command's files whole or not at all, through temporaries beside them, with a coded failure for a file
// that cannot be written.
#include "camprofile/writers/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace camprofile {

using namespace camdesign;

namespace {

// Where one file's text goes: into a temporary then renamed onto `destination`, or into `destination` in place.
struct Target {
    const OutputFile* file;
    std::string destination;
    bool inPlace = false;
    mode_t mode = 0;          // the temporary's mode: the replaced file's, or a new file's under the umask
    std::string temporary;    // once made
};

// A write that cannot be done: the file and the reason (an errno value).
struct Failure {
    const OutputFile* file = nullptr;
    int error = 0;
};

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

mode_t newFileMode()
{
#ifdef __EMSCRIPTEN__
    // The page's in-memory file system starts with a umask of 0777 that its own open() never applies: a file made
    // under it could not be read back. Its files are the page's alone.
    return 0666;
#endif
    // The umask is read only by setting it; it is put back at once (camprofile runs one thread).
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The folder a path lies in, which holds its temporary: within one file system the rename is atomic.
std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Where and how a file is to be written, found before anything is written; an error when it cannot be.
int plan(Target& target)
{
    const std::string& path = target.file->path;
    target.destination = path;
    target.mode = newFileMode();
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        // Absent is fine: making the temporary finds a missing or unwritable folder.
        return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    if (!S_ISREG(status.st_mode) || startsWith(path, "/dev/") || startsWith(path, "/proc/")) {
        target.inPlace = true;
        return 0;
    }
    // A file made read-only stays so, as it did when camprofile opened it for writing.
    if (access(path.c_str(), W_OK) != 0)
        return errno;
    // Through a symbolic link the file it leads to is replaced, and the link kept.
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved))
        target.destination = resolved;
    target.mode = status.st_mode & 07777;
    return 0;
}

bool writeAll(int descriptor, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// The whole text to an open descriptor, then closed (a full disk may only say so then); 0 or the errno.
int writeAndClose(int descriptor, const std::string& text)
{
    const int error = writeAll(descriptor, text) ? 0 : errno;
    if (close(descriptor) != 0 && error == 0)
        return errno;
    return error;
}

// A temporary beside the destination holding the whole text, with the mode the file is to have. Its name carries
// a serial number of this process: mkstemp's random part comes from the clock, which in a browser is too coarse
// to tell two files of one run apart.
int writeTemporary(Target& target)
{
    static unsigned serial = 0;
    std::string name = folderOf(target.destination) + "/.camprofile-" + std::to_string(serial++) + "-XXXXXX";
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0)
        return errno;
    target.temporary = name;
    if (fchmod(descriptor, target.mode) != 0) {
        const int error = errno;
        close(descriptor);
        return error;
    }
    return writeAndClose(descriptor, target.file->text);
}

int writeInPlace(const Target& target)
{
    const int descriptor = open(target.destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    return descriptor < 0 ? errno : writeAndClose(descriptor, target.file->text);
}

void removeTemporaries(const std::vector<Target>& targets)
{
    for (const Target& target : targets)
        if (!target.temporary.empty())
            unlink(target.temporary.c_str());
}

[[noreturn]] void fail(const std::vector<Target>& targets, const OutputFile& file, int error)
{
    removeTemporaries(targets);
    throw WriteFailure(
        Notice{NoticeCode::FILE_NOT_WRITTEN, file.option, "", -1, {}, {file.path, std::strerror(error)}});
}

// The file a path names, as far as it can be found: its folders' links resolved, "." and ".." gone.
std::filesystem::path whereWritten(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::path(path).lexically_normal() : full;
}

} // namespace

bool sameOutputFile(const std::string& a, const std::string& b) { return whereWritten(a) == whereWritten(b); }

CLI::Option* addOutputOption(CLI::App& command, std::string& path, const std::string& what)
{
    return command.add_option("-o,--output", path, what)->type_name("FILE");
}

void writeFiles(const std::vector<OutputFile>& files)
{
    std::vector<Target> targets(files.size());
    for (size_t k = 0; k < files.size(); k++) {
        targets[k].file = &files[k];
        if (const int error = plan(targets[k]))
            fail(targets, files[k], error);
    }
    // Every temporary complete, then the paths written in place, then the renames: up to the renames nothing at
    // any path has changed but what is written in place.
    for (Target& target : targets)
        if (!target.inPlace)
            if (const int error = writeTemporary(target))
                fail(targets, *target.file, error);
    for (const Target& target : targets)
        if (target.inPlace)
            if (const int error = writeInPlace(target))
                fail(targets, *target.file, error);
    // A rename within a folder fails only when the folder changes meanwhile; the files renamed before stay.
    for (Target& target : targets)
        if (!target.inPlace) {
            if (rename(target.temporary.c_str(), target.destination.c_str()) != 0)
                fail(targets, *target.file, errno);
            target.temporary.clear();
        }
}

void writeFilesAndReport(const std::vector<OutputFile>& files, const std::string& report)
{
    writeFiles(files);
    writeOutput("", report);
}

void writeOutput(const std::string& path, const std::string& text, const std::string& option)
{
    if (!path.empty() && path != "-") {
        writeFiles({{path, text, option}});
        return;
    }
    std::cout << text << std::flush;
    if (!std::cout)
        throw WriteFailure(Notice{NoticeCode::STANDARD_OUTPUT_NOT_WRITTEN, "", "", -1, {}, {}});
}

} // namespace camprofile
