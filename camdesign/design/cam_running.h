// The running inputs beside a cam's geometry: speed, the follower's mass or the arm's inertia, spring, preload, load,
// cam width, material, and the follower train's stiffness and damping.
// Units: rev/min, kg, N/mm, N, mm, GPa; for the oscillating arm kg·m², N·m/rad, N·m.
#pragma once

namespace camdesign {

// How the cam runs and what presses the follower on it: the running inputs beside the cam's geometry.
struct CamRunning {
    double speedRpm = 0;            // n, camshaft speed, rev/min, > 0
    double massKg = 0;              // m, the follower's moving mass, kg; 0: not given, so no forces
    double armInertia = 0;          // I, the oscillating arm's moment of inertia about its pivot, kg·m²; 0: not given
    // The return spring and load: along the line of motion (N/mm, N, N), or at the arm's pivot (N·m/rad, N·m, N·m).
    double springRate = 0;          // k (k_t), >= 0
    double preload = 0;             // F0 (T0), the spring's force (torque) at zero lift (swing), >= 0
    double load = 0;                // F_load (T_load), constant, pressing the follower on the cam; negative pulls it away
    double camWidth = 0;            // w, the contact's length across the cam, mm; 0: not given, so no stress
    double youngsModulusGPa = 206;  // E of cam and follower alike, GPa
    double poisson = 0.3;           // nu of cam and follower alike
    double trainStiffness = 0;      // k_f, the follower train's stiffness, N/mm; 0: not given, so no vibration
    double dampingRatio = 0.05;     // ζ of the mass on the train and the spring
};

} // namespace camdesign
