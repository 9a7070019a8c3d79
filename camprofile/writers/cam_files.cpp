// The cam's CSV table and its profile drawing (a barrel's: its development), formatted from the collected columns
// and outline.
#include "camprofile/writers/cam_files.h"

#include <sstream>

#include "camdesign/followers/follower.h"
#include "camdesign/text/number_text.h"
#include "camprofile/writers/development_drawing.h"

namespace camprofile {

using namespace camdesign;

namespace {

// The table's columns at speed and with a train stiffness, after its own six, with the leading comma.
std::string speedHeader(FollowerKind follower)
{
    return followerOf(follower).swings()
               ? ",angular_velocity_rad_s,angular_acceleration_rad_s2,angular_jerk_rad_s3,contact_force_N,torque_Nm"
               : ",velocity_m_s,acceleration_m_s2,jerk_m_s3,contact_force_N,torque_Nm";
}
const char* const VIBRATION_HEADER = ",follower_mm,deflection_mm,dynamic_contact_force_N";
// Each kind's own columns, in CamKindId's order.
const char* const CAM_HEADERS[CAM_KIND_COUNT] = {
    "theta_deg,s,pressure_angle_deg,pitch_curvature,x,y",
    "theta_deg,s,ds_mm_rad,dds_mm_rad2,ddds_mm_rad3,pressure_angle_top_deg,pressure_angle_pitch_deg,"
    "pressure_angle_bottom_deg"};

} // namespace

std::string camTableCsv(const TableColumns& table, FollowerKind follower)
{
    std::string csv = CAM_HEADERS[table.kind] + (table.atSpeed ? speedHeader(follower) : "") +
                      (table.vibration ? VIBRATION_HEADER : "") + "\n";
    for (const std::vector<double>& row : table.rows) {
        for (size_t k = 0; k < row.size(); k++) {
            // Without a mass the force and torque are left empty.
            const size_t speed = static_cast<size_t>(table.camColumns);
            const bool empty = table.atSpeed && !table.forces && k >= speed + 3 && k < speed + TABLE_SPEED_COLUMNS;
            csv += (k ? "," : "") + (empty ? std::string() : shortestText(row[k]));
        }
        csv += '\n';
    }
    return csv;
}

std::string profileFileText(ProfileFormat format, const ProfileDrawing& drawing)
{
    std::ostringstream text;
    if (format == DXF_PROFILE)
        writeDxfProfile(text, drawing);
    else
        writeSvgProfile(text, drawing);
    return text.str();
}

std::string developmentFileText(ProfileFormat format, const BarrelDevelopment& development, int decimals)
{
    std::ostringstream text;
    if (format == DXF_PROFILE)
        writeDxfDevelopment(text, development);
    else
        writeSvgDevelopment(text, development, decimals);
    return text.str();
}

} // namespace camprofile
