// camprofile: the characteristic values, sampled tables and S-V-A-J plots of the cam motion laws, and a real cam.
#include <cstring>
#include <iostream>

#include <CLI/CLI.hpp>

#include "camprofile/commands/commands.h"
#include "camprofile/input/refusal.h"

// Status of a command line that camprofile refuses.
constexpr int USAGE_ERROR = 2;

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

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"camprofile: numbers and plots of the normalized cam motion laws (T, S run 0..1 over the rise),\n"
                 "and a real disk cam from a law or a motion program: its check, dynamics, table, plot and profile,\n"
                 "the smallest base radius that meets the limits, and the shop's files (DXF arcs, G-code)",
                 "camprofile"};
    app.require_subcommand(1, 1);
    app.footer("LAW is 0..10 or a name: parabolic, harmonic, cycloid, modified-trapezoid, modified-sine,\n"
               "gutman-f3, modified-constant-velocity, two-point, polynomial-345, polynomial-4567, scca.\n"
               "Law 7 needs --points TA SA TB SB; law 10 (sine-constant-cosine) needs --scca B C.\n"
               "Status: 0 done, 1 a file could not be written, 2 a bad command line (with --json, printed on\n"
               "standard error as {\"error\": {\"code\", \"option\", \"key\", \"segment\", \"values\", \"message\"}}),\n"
               "3 (size) no base radius up to 100000 mm meets the limits.\n");
    addLawsCommand(app);
    addTableCommand(app);
    addPlotCommand(app);
    addCamCommand(app);
    addSizeCommand(app);
    addSpectrumCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::RuntimeError& e) {
        // Already reported by the command itself.
        return e.get_exit_code();
    } catch (const CLI::ParseError& e) {
        const std::vector<std::string> words(argv + 1, argv + argc);
        Notice notice = parseErrorNotice(e, app, words);
        // CLI11 reports a misspelt command as a missing one; name the word instead.
        const bool unknownCommand = app.get_subcommands().empty() && argc > 1 && argv[1][0] != '-';
        if (unknownCommand)
            notice = Notice{NoticeCode::UNKNOWN_COMMAND, "", "", -1, {}, {argv[1], commandList(app)}};
        const PictureLanguage language = refusalLanguage(app, words);
        if (jsonAsked(argc, argv))
            std::cerr << refusalJson(notice, language);
        else
            std::cerr << "camprofile: " << refusalLine(notice, language) << '\n';
        return USAGE_ERROR;
    }
    return 0;
}
