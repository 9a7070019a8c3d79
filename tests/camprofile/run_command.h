// Runs a command line as a user types it, keeping its status, standard output and standard error; checks SVG files.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

struct Outcome { int status; std::string out, err; };

inline std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Named by process, since ctest may run several of these tests at once.
inline std::string scratch(const std::string& name) { return testing::TempDir() + std::to_string(getpid()) + name; }

// The line goes through /bin/sh, so it is split into words as a user's would be.
inline Outcome run(const std::string& line)
{
    const int status = std::system((line + " >" + scratch(".out") + " 2>" + scratch(".err")).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(scratch(".out")), readFile(scratch(".err"))};
}

inline Outcome runCamprofile(const std::string& arguments) { return run(CAMPROFILE " " + arguments); }

// Well-formed for xmllint and drawn by rsvg-convert.
inline void expectValidSvg(const std::string& path)
{
    EXPECT_EQ(run("xmllint --noout " + path).status, 0) << path;
    EXPECT_EQ(run("rsvg-convert -o " + path + ".png " + path).status, 0) << path;
}

// Every point a picture places (x, y, x1 ... cy, a polyline's points) stands inside its view box: nothing is drawn
// off its page. Returns the count of points read.
inline int expectDrawnOnThePage(const std::string& svg, const std::string& what)
{
    std::smatch m;
    if (!std::regex_search(svg, m, std::regex(R"re(viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)")re"))) {
        ADD_FAILURE() << what << ": no view box";
        return 0;
    }
    const double left = std::stod(m[1]), top = std::stod(m[2]), right = left + std::stod(m[3]);
    const double bottom = top + std::stod(m[4]);
    int count = 0;
    const auto inside = [&](char axis, double value, const std::string& where) {
        count++;
        const double from = axis == 'x' ? left : top, to = axis == 'x' ? right : bottom;
        EXPECT_TRUE(value >= from - 1e-6 && value <= to + 1e-6) << what << ": " << where << " off the page";
    };
    const std::regex coordinate(R"re( (c?[xy][12]?)="([-\d.e]+)")re"), points(R"re( points="([^"]*)")re");
    for (std::sregex_iterator i(svg.begin(), svg.end(), coordinate), end; i != end; ++i)
        inside((*i)[1].str()[0] == 'x' || (*i)[1].str() == "cx" ? 'x' : 'y', std::stod((*i)[2]), (*i)[0]);
    for (std::sregex_iterator i(svg.begin(), svg.end(), points), end; i != end; ++i) {
        std::istringstream list((*i)[1].str());
        double x, y;
        char comma;
        while (list >> x >> comma >> y)
            inside('x', x, "a polyline's x"), inside('y', y, "a polyline's y");
    }
    return count;
}
