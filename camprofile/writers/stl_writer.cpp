// Binary STL: the header, the facet count, and each facet's normal and corners, every number little-endian.
#include "camprofile/writers/stl_writer.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace camprofile {

using namespace camdesign;

namespace {

// Builds the whole binary STL in one string and writes it to the stream in a single call: an
// 80-byte header, a 32-bit facet count, then for each triangle a normal, three corners and a
// two-byte zero attribute. Vertices are rounded to float once, before any facet, and each normal
// is computed from those rounded corners. putUint32 emits the low byte first whatever the host's
// byte order, and putFloat passes the float's bits through it.
const size_t HEADER_BYTES = 80;

void putUint32(std::string& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xff));
}

void putFloat(std::string& bytes, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    putUint32(bytes, bits);
}

} // namespace

void writeStl(std::ostream& out, const TriangleMesh& mesh, const std::string& title)
{
    std::string bytes = title.substr(0, HEADER_BYTES);
    // substr has already cut a long title to 80 bytes; resize pads a shorter one with spaces, so
    // the count always starts at byte 80.
    bytes.resize(HEADER_BYTES, ' ');
    putUint32(bytes, mesh.triangles.size());
    std::vector<std::array<float, 3>> corners;
    corners.reserve(mesh.vertices.size());
    for (const auto& v : mesh.vertices)
        corners.push_back({static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])});
    for (const auto& t : mesh.triangles) {
        const auto &a = corners[t[0]], &b = corners[t[1]], &c = corners[t[2]];
        // The normal of the corners as written, by the right-hand rule.
        double u[3], v[3], n[3];
        for (int k = 0; k < 3; k++)
            u[k] = double(b[k]) - a[k], v[k] = double(c[k]) - a[k];
        n[0] = u[1] * v[2] - u[2] * v[1], n[1] = u[2] * v[0] - u[0] * v[2], n[2] = u[0] * v[1] - u[1] * v[0];
        // A degenerate triangle with collinear or repeated corners has a zero cross product; it is
        // written with a zero normal instead of dividing by zero.
        const double size = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (double component : n)
            putFloat(bytes, static_cast<float>(size > 0 ? component / size : 0));
        for (const auto* corner : {&a, &b, &c})
            for (float coordinate : *corner)
                putFloat(bytes, coordinate);
        // Each facet takes 50 bytes (twelve 4-byte floats and this attribute), so 1000 triangles
        // make a file of 84 + 50000 bytes.
        bytes.append(2, '\0');
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace camprofile
