// camprofile: the characteristic values, sampled tables and S-V-A-J plots of the cam motion laws, and a real cam.
#include <cstring>
#include <iostream>
#include <new>

#include <CLI/CLI.hpp>

#include "camprofile/commands/commands.h"
#include "camprofile/input/refusal.h"
#include "camprofile/writers/output.h"

namespace camprofile {

using namespace camdesign;

// Statuses besides 0 (done) and size's 3: a file or standard output not written, a command line refused, the
// memory run out or a fault of camprofile's own.
constexpr int NOT_WRITTEN = 1;
constexpr int USAGE_ERROR = 2;
constexpr int OWN_FAULT = 4;

namespace {

// "laws, table, plot, cam or size": the commands as the program declares them.
std::string commandList(const CLI::App& app)
{
    const std::vector<const CLI::App*> commands = app.get_subcommands([](const CLI::App*) { return true; });
    std::string list;
    for (size_t k = 0; k < commands.size(); k++)
        list += (k == 0 ? "" : k + 1 == commands.size() ? " or " : ", ") + commands[k]->get_name();
    return list;
}

// Whether the command line asks for JSON: a refusal is then printed as one JSON object too.
bool jsonAsked(int argc, char** argv)
{
    for (int k = 1; k < argc; k++)
        if (std::strcmp(argv[k], "--json") == 0)
            return true;
    return false;
}

// A fault printed as a refusal is: one JSON object with --json, else a line; in the language --lang asks for.
void report(const Notice& notice, const CLI::App& app, int argc, char** argv)
{
    const PictureLanguage language = refusalLanguage(app, std::vector<std::string>(argv + 1, argv + argc));
    if (jsonAsked(argc, argv))
        std::cerr << refusalJson(notice, language);
    else
        std::cerr << "camprofile: " << refusalLine(notice, language) << '\n';
}

} // namespace

} // namespace camprofile

int main(int argc, char** argv)
{
    using namespace camprofile;
    using namespace camdesign;
    CLI::App app{"camprofile: numbers and plots of the normalized cam motion laws (T, S run 0..1 over the rise),\n"
                 "and a real disk cam from a law or a motion program: its check, dynamics, table, plot and profile,\n"
                 "the smallest base radius that meets the limits, and the shop's files (DXF arcs, G-code)",
                 "camprofile"};
    app.require_subcommand(1, 1);
    app.footer("LAW is 0..10 or a name: parabolic, harmonic, cycloid, modified-trapezoid, modified-sine,\n"
               "gutman-f3, modified-constant-velocity, two-point, polynomial-345, polynomial-4567, scca.\n"
               "Law 7 needs --points TA SA TB SB; law 10 (sine-constant-cosine) needs --scca B C.\n"
               "Status: 0 done, 1 a file or standard output could not be written, 2 a bad command line, 3 (size)\n"
               "no base radius up to 100000 mm meets the limits (cam --ecam, machine --ecam-folder: no cam table\n"
               "meets --ecam-tolerance), 4 the memory ran out or camprofile met a fault of\n"
               "its own. With --json, the faults of 1, 2 and 4 are printed on standard error as\n"
               "{\"error\": {\"code\", \"option\", \"key\", \"segment\", \"values\", \"message\"}}.\n");
    // The designer page's engine runs cam, spectrum and machine only; the other commands are the command line's.
#ifndef CAMPROFILE_PAGE_ENGINE
    addLawsCommand(app);
    addTableCommand(app);
    addPlotCommand(app);
#endif
    addCamCommand(app);
#ifndef CAMPROFILE_PAGE_ENGINE
    addSizeCommand(app);
#endif
    addSpectrumCommand(app);
    addMachineCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::RuntimeError& e) {
        // Already reported by the command itself.
        return e.get_exit_code();
    } catch (const WriteFailure& failure) {
        report(failure.notice, app, argc, argv);
        return NOT_WRITTEN;
    } catch (const CLI::ParseError& e) {
        const std::vector<std::string> words(argv + 1, argv + argc);
        Notice notice = parseErrorNotice(e, app, words);
        // CLI11 reports a misspelt command as a missing one; name the word instead.
        const bool unknownCommand = app.get_subcommands().empty() && argc > 1 && argv[1][0] != '-';
        if (unknownCommand)
            notice = Notice{NoticeCode::UNKNOWN_COMMAND, "", "", -1, {}, {argv[1], commandList(app)}};
        report(notice, app, argc, argv);
        return USAGE_ERROR;
    } catch (const std::bad_alloc&) {
        report(Notice{NoticeCode::OUT_OF_MEMORY, "", "", -1, {}, {}}, app, argc, argv);
        return OWN_FAULT;
    } catch (const std::exception& e) {
        // Every fault of the input is refused by its code before this: what arrives here is camprofile's.
        report(Notice{NoticeCode::INTERNAL_FAULT, "", "", -1, {}, {e.what()}}, app, argc, argv);
        return OWN_FAULT;
    }
    return 0;
}
