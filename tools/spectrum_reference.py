#!/usr/bin/python3
"""The residual-vibration spectrum of the harmonic, cycloid and modified sine laws by SciPy's solve_ivp.

A second, independent computation of what `camprofile spectrum` gives, and the yardstick for its speed: a rise
of unit lift drives z'' + 2 zeta Omega z' + Omega^2 z = -A(T) from rest over 0 <= T <= 1 (Omega = 2 pi r, r the
rise time over the natural period), integrated piece by piece between the law's joints; the residual after it is
sqrt(z^2 + ((z' + zeta Omega z) / Omega_d)^2). Writes the table: ratio, then one column per law.

    /usr/bin/python3 tools/spectrum_reference.py [--damping ZETA] [--ratios FROM:TO:STEP] [--rtol R] > table.csv
"""
import argparse
import math
import sys

from scipy.integrate import solve_ivp

# The laws' accelerations A(T) and their joints (textbook formulas; T and A dimensionless).
MODSINE_A = 0.125
MODSINE_AMAX = 1 / (2 * MODSINE_A / math.pi + (2 - 8 * MODSINE_A) / math.pi ** 2)


def harmonic(t):
    return math.pi ** 2 / 2 * math.cos(math.pi * t)


def cycloid(t):
    return 2 * math.pi * math.sin(2 * math.pi * t)


def modified_sine(t):
    a, amax = MODSINE_A, MODSINE_AMAX
    if t <= a:
        return amax * math.sin(math.pi * t / (2 * a))
    if t <= 1 - a:
        return amax * math.cos((t - a) * math.pi / (1 - 2 * a))
    return -amax * math.cos((t - 1 + a) * math.pi / (2 * a))


LAWS = {
    "harmonic": (harmonic, []),
    "cycloid": (cycloid, []),
    "modified-sine": (modified_sine, [MODSINE_A, 1 - MODSINE_A]),
}


def residual(accel, joints, zeta, ratio, rtol):
    omega = 2 * math.pi * ratio
    omega_d = omega * math.sqrt(1 - zeta * zeta)
    state = [0.0, 0.0]
    bounds = [0.0] + joints + [1.0]
    for a, b in zip(bounds, bounds[1:]):
        # Inside a piece A is smooth; the midpoint keeps a joint's value from the neighbouring piece.
        def rhs(t, y, a=a, b=b):
            inside = min(max(t, a + 1e-15), b - 1e-15)
            return [y[1], -accel(inside) - 2 * zeta * omega * y[1] - omega * omega * y[0]]

        solution = solve_ivp(rhs, (a, b), state, method="DOP853", rtol=rtol, atol=rtol * 1e-4)
        state = [solution.y[0][-1], solution.y[1][-1]]
    z, v = state
    return math.hypot(z, (v + zeta * omega * z) / omega_d)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--damping", type=float, default=0.05)
    parser.add_argument("--ratios", default="0.5:20:0.01")
    parser.add_argument("--rtol", type=float, default=1e-9)
    args = parser.parse_args()
    start, stop, step = (float(x) for x in args.ratios.split(":"))
    count = int(math.floor((stop - start) / step + 1e-6)) + 1
    ratios = [start + i * step for i in range(count)]
    out = sys.stdout
    out.write("ratio," + ",".join(LAWS) + "\n")
    for r in ratios:
        values = [residual(accel, joints, args.damping, r, args.rtol) for accel, joints in LAWS.values()]
        out.write("%.10g," % r + ",".join("%.12g" % v for v in values) + "\n")


if __name__ == "__main__":
    main()
