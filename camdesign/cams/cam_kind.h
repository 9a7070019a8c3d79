// A kind of cam behind one interface: what a point of it is at a cam angle and the rules its whole design must
// meet: the disk (disk_cam.cpp) and the barrel (barrel_cam.cpp), one file a kind; a table indexed by CamKindId
// finds them. Angles in degrees.
//
// A kind's point gives the figures the check takes (pressure angle, the pitch curve's curvature, the contour's
// radius) in CamPoint's fields. What it collects for its files (its drawings' primitives, cutter path and solid)
// is its row of the collecting stage's table (collect/output_kinds.h), found by the same CamKindId: that needs the
// geometry and the analysis, which come after this folder; the files that row leaves out are refused before
// anything is computed.
#pragma once

#include <optional>

#include "camdesign/design/cam_design.h"
#include "camdesign/followers/cam_point.h"
#include "camdesign/text/notice.h"

namespace camdesign {

struct CamKind {
    // Its word in the design file and the reports: "disk", "barrel".
    const char* word;
    // Everything known about the cam at theta (degrees from theta = 0 of the program): the lift and its
    // derivatives, the follower's pitch point and contact, pressure angle, curvature and moment arms.
    CamPoint (*pointAt)(const CamDesign& cam, double thetaDeg);
    // The first rule the design breaks: its own numbers, the motion program, then the follower on the cam. With
    // baseRadiusSought the base radius is left to a search (camprofile size): neither its own range nor the
    // bounds it sets are checked.
    std::optional<Notice> (*fault)(const CamDesign& cam, bool baseRadiusSought);

    // At speed (units as in cam_running.h). Whether a track holds the follower both ways (a grooved disk, every
    // barrel): no spring, no jump, and where the force the cam must give changes sign it crosses to the other wall.
    bool (*heldBothWays)(const CamDesign& cam);
    // From the force (torque) along the follower's motion: the force along the contact normal, N, and the
    // camshaft's torque, N·m.
    void (*loadsOf)(const CamDesign& cam, double force, const CamPoint& point, double& contactForce, double& torque);
    // Held both ways: R' of the Hertz line contact between the roller and the wall that carries it, mm (the wall
    // pushing the follower forwards, or with `backwards` the other one), not above 0 where that wall folds over;
    // and the contact's length, mm (0: no stress is given).
    double (*wallContactRadius)(const CamDesign& cam, const CamPoint& point, bool backwards);
    double (*contactLength)(const CamDesign& cam, const CamRunning& running);
};

// The kind of an id, and of a design.
const CamKind& camKind(CamKindId kind);
inline const CamKind& camKindOf(const CamDesign& cam) { return camKind(cam.kind); }
// The kinds' words in CamKindId's order ("disk", "barrel"), from their rows: the design file's "cam", --cam.
const char* const* camKindWords();

// The design's first broken rule, by its kind's rules: a notice naming its design key ("base_radius",
// "roller_radius", "offset", "pivot_distance", "arm_length", "max_pressure_angle_limit_deg", a segment's
// "segments[K].angle_deg", ".lift", ".law", ".points", or "segments" for the program as a whole; a barrel's
// "follower", "barrel.radius_mm", ".groove_depth_mm", ".clearance_mm", ".rim_mm", ".length_mm", "running"), the
// segment K (-1 for none) and the numbers.
inline std::optional<Notice> designFault(const CamDesign& cam, bool baseRadiusSought = false)
{
    return camKindOf(cam).fault(cam, baseRadiusSought);
}

} // namespace camdesign
