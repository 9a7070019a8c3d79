// A barrel cam as a solid to print: the cylinder of radius R between its ends, less its bore, with the groove cut
// by the roller's envelope down to the cylinder of radius R - D, as a closed triangle mesh whose facets stand
// within a tolerance of the walls' closed form (barrel_walls.h). Lengths in mm; the cam at rest, its axis z.
#pragma once

#include "camdesign/geometry/cam_solid.h"

namespace camdesign {

// The barrel's extent along its axis, its bore and how closely its facets follow the surfaces.
struct BarrelSolidShape {
    double zFrom, zTo;         // the barrel's ends, mm
    double boreDiameter = 0;   // a centred hole's diameter, mm; 0 for none; it must stay inside R - D
    double tolerance = 0.001;  // mm, the largest distance between a facet and the surface it stands for
};

// The barrel's mesh, its walls cut by the rows of each station (a cam angle): the land below the groove, the wall
// towards -z from the top down, the groove's floor, the wall towards +z from the floor up, the land above; the
// stations bisected until every facet's edges stand within a quarter of the tolerance of the surfaces' points at
// their middles (and the floor's and the lands' arcs as well), the ends' annuli triangulated between the land's
// edge and the bore. Fault SOLID_CURVE_CORNER {cam angle} where no station spacing holds, SOLID_FACES_CROSS where
// an end cannot be triangulated; walls that fold must be refused before.
SolidBuild barrelSolid(const CamDesign& cam, const BarrelSolidShape& shape);

} // namespace camdesign
