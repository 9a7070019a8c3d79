// Which drawing format an output's path asks for, by its extension: read where the options are checked.
#pragma once

#include <optional>
#include <string>

namespace camprofile {

// The extension from the last dot of the path's last part, in lower case (".stl"); "" when it has none.
std::string pathExtension(const std::string& path);

enum ProfileFormat { DXF_PROFILE, SVG_PROFILE };
// By the file's extension, .dxf or .svg in any case; nothing for any other.
std::optional<ProfileFormat> profileFormatFor(const std::string& path);

} // namespace camprofile
