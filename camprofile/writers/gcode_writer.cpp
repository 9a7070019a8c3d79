// G-code for one closed pass of the cutter round the outside of the cam, climb milling with the spindle turning M3,
// and a barrel's four-axis passes down its groove. Millimetres and degrees, four decimals, absolute; arc centres
// I, J relative to each arc's start.
#include "camprofile/writers/gcode_writer.h"

#include <cmath>

#include "camdesign/text/number_text.h"

namespace camprofile {

using namespace camdesign;

namespace {

// Below this bow an arc is written as a line, sparing a controller a centre kilometres away.
const double LINE_BOW_MM = 1e-5;

std::string coordinate(double value)
{
    const std::string written = fixedText(value, 4);
    return written == "-0.0000" ? "0.0000" : written;
}

// What a controller reads back from a written coordinate.
double rounded(double value) { return std::round(value * 1e4) / 1e4; }

// Parentheses end a G-code comment early; brackets stand in for them.
std::string commentText(std::string text)
{
    for (char& c : text)
        if (c == '(')
            c = '[';
        else if (c == ')')
            c = ']';
    return text;
}

void writeArc(std::ostream& out, const DrawnArc& arc)
{
    const double chord = std::hypot(arc.x1 - arc.x0, arc.y1 - arc.y0);
    const std::string end = "X" + coordinate(arc.x1) + " Y" + coordinate(arc.y1);
    if (chord / 2 * std::fabs(std::tan(arc.sweep / 4)) < LINE_BOW_MM) {
        out << "G1 " << end << '\n';
        return;
    }
    // From the start as the controller holds it, so that the centre's own rounding is all that is added.
    out << (arc.sweep < 0 ? "G2 " : "G3 ") << end << " I" << coordinate(arc.cx - rounded(arc.x0)) << " J"
        << coordinate(arc.cy - rounded(arc.y0)) << '\n';
}

// The feed to a thousandth, without trailing zeros: F100, F12.5.
std::string feedText(double feed)
{
    std::string text = fixedText(feed, 3);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

void writeToolpathGcode(std::ostream& out, const std::vector<CutPass>& passes, double normalX,
                        double normalY, const ToolpathJob& job)
{
    const double startX = passes.front().startX, startY = passes.front().startY;
    const std::string approach = "X" + coordinate(startX + job.approach * normalX) + " Y" +
                                 coordinate(startY + job.approach * normalY);
    out << "%\n";
    for (const std::string& line : job.comments)
        out << '(' << commentText(line) << ")\n";
    out << "G21 G90 G17 G94\n"
        << "G0 " << approach << '\n'
        << "M3\n"
        << "G1 X" << coordinate(startX) << " Y" << coordinate(startY) << " F" << feedText(job.feed) << '\n';
    for (size_t k = 0; k < passes.size(); k++) {
        if (k > 0)
            out << "G1 X" << coordinate(passes[k].startX) << " Y" << coordinate(passes[k].startY) << '\n';
        for (const DrawnArc& arc : passes[k].arcs)
            writeArc(out, arc);
    }
    out << "G1 " << approach << '\n' << "M5\n" << "M30\n" << "%\n";
}

void writeFourAxisGcode(std::ostream& out, const BarrelCutterPath& path, const ToolpathJob& job)
{
    const FourAxisPass& first = path.passes.front();
    out << "%\n";
    for (const std::string& line : job.comments)
        out << '(' << commentText(line) << ")\n";
    out << "G21 G90 G94\n"
        << "G0 Z" << coordinate(path.top + job.approach) << '\n'
        << "G0 X" << coordinate(path.xStart + first.lift.front()) << " A0.0000\n"
        << "M3\n";
    double turned = 0;
    for (const FourAxisPass& pass : path.passes) {
        out << "G1 Z" << coordinate(pass.depth) << " F" << feedText(job.feed) << '\n' << "G93\n";
        // Each move's time from its length on the development at this depth, as the controller's rounded
        // coordinates give it.
        double a = rounded(turned + pass.angleDeg.front()), x = rounded(path.xStart + pass.lift.front());
        for (size_t i = 1; i < pass.angleDeg.size(); i++) {
            const double nextA = rounded(turned + pass.angleDeg[i]), nextX = rounded(path.xStart + pass.lift[i]);
            const double length = std::hypot((nextA - a) * PI / 180 * pass.depth, nextX - x);
            out << "G1 X" << coordinate(nextX) << " A" << coordinate(nextA) << " F"
                << fixedText(job.feed / length, 4) << '\n';
            a = nextA, x = nextX;
        }
        out << "G94\n";
        turned += 360;
    }
    out << "G0 Z" << coordinate(path.top + job.approach) << '\n' << "M5\n" << "M30\n" << "%\n";
}

} // namespace camprofile
