// The e-cam options: each read and checked where it is declared, the table chosen by points or by tolerance.
#include "camprofile/input/ecam_options.h"

#include <iostream>

#include "camprofile/input/arguments.h"
#include "camprofile/input/refusal.h"

namespace camprofile {

using namespace camdesign;

namespace {

// The status of a tolerance no table meets, as `size` ends when no base radius meets its limits.
constexpr int NO_TABLE_MEETS_THE_TOLERANCE = 3;

} // namespace

// Every option is bound to a plain string in texts, so parsing checks nothing but the
// interpolation word; ecamRequestFrom checks the rest afterwards. Both forms write into
// texts.target, and `folder` only picks the option's name and wording.
void addEcamOptions(CLI::App& command, EcamOptionTexts& texts, bool folder)
{
    if (folder)
        command.add_option("--ecam-folder", texts.target,
                           "write every cam's table for a servo drive to DIR/NAME.csv: master, position, velocity, "
                           "acceleration at N master positions")
            ->type_name("DIR");
    else
        command.add_option("--ecam", texts.target,
                           "write the cam's table for a servo drive to FILE.csv: master, position, velocity and "
                           "acceleration (per master unit) at master = j * 360 / N")
            ->type_name("FILE.csv");
    command.add_option("--ecam-points", texts.points,
                       "N: the table's points, " + std::to_string(MIN_ECAM_POINTS) + " to " +
                           std::to_string(MAX_ECAM_POINTS) + " (" + std::to_string(DEFAULT_ECAM_POINTS) +
                           " unless given or chosen by --ecam-tolerance)")
        ->type_name("N");
    command.add_option("--ecam-tolerance", texts.tolerance,
                       "MM: the smallest power of two N whose interpolated table stays within MM of the cam (status 3 "
                       "when none up to the most points does)")
        ->type_name("MM");
    command.add_option("--ecam-interpolation", texts.interpolation,
                       "how the drive fills in between the points, for --ecam-tolerance: linear (most drives) or "
                       "hermite")
        ->type_name("WAY")
        ->capture_default_str()
        ->check(CLI::IsMember(
            std::vector<std::string>(ECAM_INTERPOLATION_WORDS, ECAM_INTERPOLATION_WORDS + ECAM_INTERPOLATION_COUNT)));
    command.add_option("--master-counts-per-turn", texts.masterCounts,
                       "COUNTS: the master column in counts (a turn is COUNTS), the derivatives per count")
        ->type_name("COUNTS");
    command.add_option("--slave-counts-per-unit", texts.slaveCounts,
                       "COUNTS: position, velocity and acceleration in counts of the slave (COUNTS a mm, or a degree "
                       "of swing)")
        ->type_name("COUNTS");
}

std::optional<EcamRequest> ecamRequestFrom(const EcamOptionTexts& texts, bool folder)
{
    // Pairs each shaping text with the option a refusal names; --ecam-interpolation is left out
    // because its text always holds a default.
    const std::pair<const std::string*, const char*> shaping[] = {
        {&texts.points, "--ecam-points"},
        {&texts.tolerance, "--ecam-tolerance"},
        {&texts.masterCounts, "--master-counts-per-turn"},
        {&texts.slaveCounts, "--slave-counts-per-unit"}};
    // Without a table, the first shaping option given, in the order above, is refused, so
    // `--ecam-points 64` alone names --ecam-points.
    if (texts.target.empty()) {
        for (const auto& [text, option] : shaping)
            if (!text->empty())
                refuse(NoticeCode::ECAM_OPTION_WITHOUT_ECAM, option);
        return std::nullopt;
    }
    // "-" is refused only for a single file; a folder target is never compared with it.
    if (!folder && texts.target == "-")
        refuse(NoticeCode::TABLE_TO_STANDARD_OUTPUT, "--ecam");
    EcamRequest request;
    request.target = texts.target;
    // Points and tolerance are exclusive, and the refusal names --ecam-points.
    if (!texts.points.empty() && !texts.tolerance.empty())
        refuse(NoticeCode::ECAM_POINTS_AND_TOLERANCE, "--ecam-points");
    if (!texts.points.empty()) {
        // sampleCountFromArgument bounds the count above by MAX_ECAM_POINTS, and the lower bound
        // is checked here; a count below MIN_ECAM_POINTS is refused with both bounds quoted.
        request.points = sampleCountFromArgument(texts.points, "--ecam-points", MAX_ECAM_POINTS);
        if (*request.points < MIN_ECAM_POINTS)
            refuse(NoticeCode::NUMBER_OUTSIDE_RANGE, "--ecam-points", {texts.points, "points"},
                   {MIN_ECAM_POINTS, MAX_ECAM_POINTS});
    }
    if (!texts.tolerance.empty())
        request.tolerance = positiveNumberFromArgument(texts.tolerance, "--ecam-tolerance");
    // Any word but hermite's gives LINEAR_ECAM, which covers the default "linear".
    request.interpolation = texts.interpolation == ECAM_INTERPOLATION_WORDS[HERMITE_ECAM] ? HERMITE_ECAM : LINEAR_ECAM;
    if (!texts.masterCounts.empty())
        request.masterCounts = positiveNumberFromArgument(texts.masterCounts, "--master-counts-per-turn");
    if (!texts.slaveCounts.empty())
        request.slaveCounts = positiveNumberFromArgument(texts.slaveCounts, "--slave-counts-per-unit");
    return request;
}

// Runs after ecamRequestFrom, so points and tolerance are never both set.
EcamTable ecamTableFor(const EcamRequest& request, const MotionProgram& program, bool json, PictureLanguage language,
                       double phaseDeg)
{
    // With no tolerance the count is fixed: the given points, else 360, one row a degree.
    if (!request.tolerance)
        return ecamTable(program, request.points.value_or(DEFAULT_ECAM_POINTS), phaseDeg);
    // Below the lift's own rounding no table is tried: its deviations there are the doubles' noise.
    const double rounding = programLiftTolerance(program);
    std::optional<Notice> notice;
    // The tolerance is compared with the program's own lift rounding before any table is built; a
    // smaller tolerance prints the notice with both numbers and no table is tried.
    if (*request.tolerance < rounding) {
        notice = Notice{NoticeCode::ECAM_TOLERANCE_BELOW_ROUNDING, "--ecam-tolerance", "", -1,
                        {*request.tolerance, rounding}, {}};
    } else {
        EcamTable table = ecamTableWithin(program, *request.tolerance, request.interpolation, phaseDeg);
        // The deviation is read for the interpolation the tolerance was asked for, so a table that
        // meets it linearly is judged only by that.
        const double deviation = table.deviation[request.interpolation].value;
        if (deviation <= *request.tolerance)
            return table;
        // Not met even at the most points: the notice quotes the tolerance, MAX_ECAM_POINTS and
        // the deviation reached.
        notice = Notice{NoticeCode::ECAM_TOLERANCE_NOT_MET, "--ecam-tolerance", "", -1,
                        {*request.tolerance, MAX_ECAM_POINTS, deviation}, {}};
    }
    // The notice is printed as a refusal would be, JSON or one "camprofile: " line, but the run
    // ends through CLI::RuntimeError with status 3, the same status `size` uses, instead of as a
    // refusal.
    std::cerr << (json ? refusalJson(*notice, language) : "camprofile: " + refusalLine(*notice, language) + "\n");
    throw CLI::RuntimeError(NO_TABLE_MEETS_THE_TOLERANCE);
}

} // namespace camprofile
