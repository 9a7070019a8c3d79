// A command's files are written whole or not at all: the real command against a missing folder, a device that is
// always full (/dev/full), /proc, a folder in a file's place and a file size limit (a disk that fills up).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "run_command.h"

namespace {

namespace fs = std::filesystem;

const std::string OLD_BYTES = "bytes that were there before\n";
// A limit on the size of any file written (512-byte blocks in dash, 1024 in bash): the report fits, no table does;
// writes beyond it fail with EFBIG, as on a full disk, once the signal that would end the process is ignored.
const std::string FULL_DISK = "trap '' XFSZ; ulimit -f 40; ";

// A fresh folder holding one existing file, keep.csv, of mode 0640.
std::string freshFolder()
{
    const std::string folder = scratch("-writing");
    fs::remove_all(folder);
    fs::create_directory(folder);
    std::ofstream(folder + "/keep.csv") << OLD_BYTES;
    fs::permissions(folder + "/keep.csv", fs::perms(0640));
    return folder;
}

std::set<std::string> namesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string withFolder(std::string text, const std::string& folder)
{
    for (size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, folder);
    return text;
}

} // namespace

// Each case has one output that cannot be written among others that can; '@' stands for the folder. Status 1, the
// option and path named (with --json in the JSON error, coded file_not_written), no report, nothing new in the
// folder (no temporary either) and keep.csv as it was.
TEST(FileWriting, OneUnwritableOutputLeavesNothingBehindAndExistingFilesUntouched)
{
    const std::string tooLong = "@/" + std::string(300, 'n') + ".svg";
    const struct { std::string prefix, args, option, path; } cases[] = {
        {"", "cam 2 --table @/keep.csv --plot @/plot.svg --profile /no-such-folder/p.dxf", "--profile",
         "/no-such-folder/p.dxf"},
        {"", "cam 2 --json --table @/keep.csv --plot @/plot.svg --polar /dev/full", "--polar", "/dev/full"},
        {"", "cam 2 --json --table @/keep.csv --solid /no-such-folder/s.stl", "--solid", "/no-such-folder/s.stl"},
        {"", "cam 2 --json --polar @/keep.csv --plot " + tooLong, "--plot", tooLong},
        {"", "size 2 --json --table @/keep.csv --profile /no-such-folder/p.svg", "--profile", "/no-such-folder/p.svg"},
        {"", "spectrum 2 --json --table @/keep.csv -o @/missing/s.svg", "-o", "@/missing/s.svg"},
        {"", "spectrum 2 --json --table /dev/full -o @/s.svg", "--table", "/dev/full"},
        {"", "cam 2 --table @/keep.csv --profile @/p.svg --pitch /proc/camprofile-none.dxf", "--pitch",
         "/proc/camprofile-none.dxf"},
        {"", "cam 2 --polar @/keep.csv --table @", "--table", "@"},
        {"", "cam --segment rise,90,20,2 --segment return,90,20,2 --follower roller --polar @/keep.csv --toolpath "
             "@/missing/cut.nc --cutter-radius 3", "--toolpath", "@/missing/cut.nc"},
        {FULL_DISK, "cam 2 --table @/keep.csv --profile @/p.dxf", "--table", "@/keep.csv"},
        {FULL_DISK, "size 2 --profile @/p.svg --table @/t.csv", "--table", "@/t.csv"},
        {FULL_DISK, "table 2 --samples 5000 -o @/keep.csv", "-o", "@/keep.csv"},
        {"", "table 2 -o /dev/full", "-o", "/dev/full"},
        {"", "plot 2 -o @/missing/plot.svg", "-o", "@/missing/plot.svg"},
    };
    for (const auto& c : cases) {
        const std::string folder = freshFolder(), args = withFolder(c.args, folder);
        const Outcome result = run(c.prefix + CAMPROFILE " " + args);
        EXPECT_EQ(result.status, 1) << args << "\n" << result.err;
        std::string message = result.err;
        if (args.find("--json") != std::string::npos) {
            const nlohmann::json error = nlohmann::json::parse(result.err, nullptr, false)["error"];
            ASSERT_TRUE(error.is_object()) << args << "\n" << result.err;
            EXPECT_EQ(error["code"], "file_not_written") << args;
            EXPECT_EQ(error["option"], c.option) << args;
            message = error["message"];
        }
        EXPECT_NE(message.find(c.option + ": cannot write '" + withFolder(c.path, folder) + "'"), std::string::npos)
            << args << "\n" << result.err;
        EXPECT_EQ(result.out, "") << args;
        EXPECT_EQ(namesIn(folder), std::set<std::string>{"keep.csv"}) << args;
        EXPECT_EQ(readFile(folder + "/keep.csv"), OLD_BYTES) << args;
    }
}

// Standard output that cannot be written: status 1, and with --json the coded error on standard error.
TEST(FileWriting, StandardOutputThatCannotBeWrittenIsStatusOne)
{
    for (const std::string args : {"cam 2", "cam 2 --json", "size 2 --json", "spectrum 2 --json", "table 2"}) {
        const Outcome result = run("(" CAMPROFILE " " + args + " >/dev/full)");
        EXPECT_EQ(result.status, 1) << args;
        if (args.find("--json") == std::string::npos) {
            EXPECT_EQ(result.err, "camprofile: cannot write to standard output\n") << args;
            continue;
        }
        const nlohmann::json error = nlohmann::json::parse(result.err, nullptr, false);
        ASSERT_TRUE(error.is_object()) << args << ": " << result.err;
        EXPECT_EQ(error["error"]["code"], "standard_output_not_written") << args;
    }
}

// When every output can be written: an existing file replaced whole with its mode kept, a symbolic link kept and
// the file it leads to replaced, a device written in place, and no temporary left. Standard output's table and a
// table written where no file was are the truths.
TEST(FileWriting, CompleteOutputsReplaceExistingFilesKeepingTheirModeAndLinks)
{
    const std::string folder = freshFolder();
    fs::create_symlink("keep.csv", folder + "/link.csv");
    const Outcome table = runCamprofile("table 3 --samples 50");
    ASSERT_EQ(runCamprofile("table 3 --samples 50 -o " + folder + "/link.csv").status, 0);
    EXPECT_EQ(readFile(folder + "/keep.csv"), table.out);
    EXPECT_TRUE(fs::is_symlink(folder + "/link.csv"));
    EXPECT_EQ(fs::status(folder + "/keep.csv").permissions(), fs::perms(0640));

    const Outcome cam = runCamprofile("cam 4 --table " + folder + "/keep.csv --pitch " + folder + "/pitch.svg --polar "
                                      "/dev/null");
    ASSERT_EQ(cam.status, 0) << cam.err;
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"keep.csv", "link.csv", "pitch.svg"}));
    EXPECT_EQ(fs::status(folder + "/keep.csv").permissions(), fs::perms(0640));
    ASSERT_EQ(runCamprofile("cam 4 --table " + folder + "/new.csv").status, 0);
    EXPECT_EQ(readFile(folder + "/keep.csv"), readFile(folder + "/new.csv"));
    // A row for each theta = j / 10 below 360, and the header.
    const std::string replaced = readFile(folder + "/keep.csv");
    EXPECT_EQ(std::count(replaced.begin(), replaced.end(), '\n'), 3601);
    expectValidSvg(folder + "/pitch.svg");
}
