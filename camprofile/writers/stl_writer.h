// A triangle mesh as binary STL for a 3-D printer's slicer: millimetres, little-endian float32.
#pragma once

#include <ostream>
#include <string>

#include "camdesign/collect/solid_mesh.h"

namespace camprofile {

// Writes the mesh: an 80-byte header holding `title` (cut to 80 bytes, padded with spaces; a title beginning
// "solid" would pass for text STL, so the caller names the cam otherwise), the facet count, and per facet its unit
// normal and three corners as float32 and a zero attribute. Each vertex is rounded to float32 once, so corners
// shared in the mesh are equal in the file.
void writeStl(std::ostream& out, const camdesign::TriangleMesh& mesh, const std::string& title);

} // namespace camprofile
