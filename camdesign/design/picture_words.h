// The words drawn in the pictures (turn plot, law charts, spectrum, profile): titles, axis names, legends and
// captions, one table a language. The same languages word the notices (notice_text.h) and the text report
// (report_words.h).
#pragma once

#include <optional>
#include <string>

#include "camdesign/design/vocabulary.h"
#include "camdesign/text/language.h"

namespace camdesign {

// Every word a picture draws. Phrases that wrap a value are a text before and a text after it, so that each
// language puts the value where its grammar wants it.
struct PictureWords {
    // The turn plot's title "<camTitle><laws><listSeparator><follower><followerSuffix>" and its subtitle.
    const char* camTitle;
    const char* listSeparator;
    const char* followerSuffix;
    const char* const* followerTitles;   // FOLLOWER_KIND_COUNT of them
    const char* const* turnTitles;       // TURN_SENSE_COUNT
    const char* baseRadius;      // each of these is followed by its value
    const char* rollerRadius;
    const char* pivot;
    const char* arm;
    const char* offset;
    const char* turning;
    const char* mass;
    const char* spring;
    const char* preload;
    const char* load;
    const char* clauseSeparator;  // between the cam's dimensions and the running inputs
    const char* plotCaption;
    const char* const* segmentWords;     // SEGMENT_KIND_COUNT
    // The turn plot's charts: lift (translating, oscillating), its three derivatives (per radian, per radian
    // for the arm, at speed, the arm's at speed), pressure angle, contour radius, contact force, torque.
    const char* liftChart[2];
    const char* derivativeCharts[3][4];
    const char* pressureChart;
    const char* radiusChart;
    const char* forceChart;
    const char* torqueChart;
    const char* limit;           // "limit 30°"
    const char* minusLimit;
    const char* roller;          // "roller 10 mm"
    const char* concave, *undercut, *cusp, *jump, *vibrationJump;
    const char* massOverlay;
    const char* forceOverlay;
    const char* angleAxis;
    // The law charts of `plot`.
    const char* lawChartTitles[4];
    const char* lawPageTitle;
    const char* lawHeading;
    const char* colourNames[3];
    const char* legendSeparator;  // between a colour's name and its law in a legend
    const char* arrowsNote;
    const char* normalizedNote;
    // The laws' short names, SEGMENT_LAW_COUNT of them; nullptr: the vocabulary's and the law tables' own.
    const char* const* lawWords;
    const char* lawNameSuffix;    // a short name with it is the law's name
    // The spectrum.
    const char* spectrumPageTitle;
    const char* spectrumHeading;  // followed by the damping ratio
    const char* floorNote[2];     // around the floor's value
    const char* ratioAxis;
    const char* amplitudeAxis;
    // The profile.
    const char* profileTitle;
    const char* pitchTitle;       // the pitch curve's drawing (--pitch)
    const char* turns;            // followed by the turning sense
    const char* crossingCaption;
    // The arm's moment of inertia in the subtitle, followed by its value.
    const char* inertia;
    // A poly segment's name around its degree, the degree an ordinal ("5th") where ordinalDegree.
    const char* polyDegree[2];
    bool ordinalDegree;
    // A barrel's turn plot: its title, its dimensions in the subtitle (each followed by its value), the distances
    // from its axis its curves are taken at (top, pitch, bottom; each followed by its value), its radius chart and
    // the walls' offset h (followed by its value).
    const char* barrelTitle;
    const char* barrelRadius;
    const char* grooveDepth;
    const char* grooveClearance;
    const char* barrelDistances[3];
    const char* developmentRadiusChart;
    const char* wallOffset;
};

// The table of a language.
const PictureWords& pictureWords(PictureLanguage language);
// A law's short name ("cycloid": in lists and segment names), its name ("cycloid cam curve": page titles) and
// its title ("(2) cycloid cam curve": legends) in the words' language.
std::string pictureLawWord(const PictureWords& words, int law);
std::string pictureLawName(const PictureWords& words, int law);
std::string pictureLawTitle(const PictureWords& words, int law);
// A poly segment's name by its degree: "poly 5th degree", "5次多項式".
std::string picturePolyName(const PictureWords& words, int degree);
// The language --lang names by `word`; nothing for any other word.
std::optional<PictureLanguage> pictureLanguageByWord(const std::string& word);

} // namespace camdesign
