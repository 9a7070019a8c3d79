// A drawing's format, and any output's kind, from its path's extension.
#include "camprofile/input/drawing_format.h"

#include <algorithm>
#include <cctype>

namespace camprofile {

using namespace camdesign;

std::string pathExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder, so "out.d/cam" gives "" while "out/Cam.DXF"
    // gives ".dxf"; a name ending in a dot gives ".".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    std::string extension = path.substr(dot);
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::optional<ProfileFormat> profileFormatFor(const std::string& path)
{
    const std::string extension = pathExtension(path);
    if (extension == ".dxf")
        return DXF_PROFILE;
    if (extension == ".svg")
        return SVG_PROFILE;
    return std::nullopt;
}

} // namespace camprofile
