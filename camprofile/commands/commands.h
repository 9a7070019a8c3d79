// The subcommands of camprofile; each registers itself, its options and its action on the top-level command.
#pragma once

#include <functional>
#include <vector>

#include <CLI/CLI.hpp>

namespace camdesign {
struct CamAnalysis;
} // namespace camdesign

namespace camprofile {

struct CamPictures;
struct OutputFile;

void addLawsCommand(CLI::App& app);
void addTableCommand(CLI::App& app);
void addPlotCommand(CLI::App& app);
void addCamCommand(CLI::App& app);
void addSizeCommand(CLI::App& app);
void addSpectrumCommand(CLI::App& app);
void addMachineCommand(CLI::App& app);

// What `cam` hands on after a run that wrote its report: its one analysis, what the pictures kept of their making
// (the profile's drawing with --profile, the lift chart's placement with --plot) and the files' texts, for a caller that draws more from them (the designer page). None by default.
// With `takesFiles` the observer takes the files' texts instead of their being written.
using CamObserver =
    std::function<void(const camdesign::CamAnalysis&, const CamPictures&, const std::vector<OutputFile>&)>;
void observeCam(CamObserver observer, bool takesFiles = false);

} // namespace camprofile
