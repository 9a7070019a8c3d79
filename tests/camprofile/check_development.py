# Reads a barrel's development DXF back with ezdxf and checks it against the walls' closed form, computed here on
# its own: at each row of the table (theta, s, s') the wall point P±(theta, t') = t' e_r ± h (s' e_theta - t' e_z) / n
# + s e_z, with t' found by bisection so that the point stands t from the axis, unrolled to (t psi, z). Every such
# point lies within TOLERANCE of the drawn arcs and every arc's point within TOLERANCE of the exact section; so does
# the pitch curve (t theta, s). R2000, millimetres, no audit error, two walls and a pitch curve at each distance.
# Prints the worst distance found and, at each distance, how far the exact walls stand from walls drawn flat on the
# development (the pitch curve moved by h along its normal) and wrapped.
# Usage: check_development.py DEVELOPMENT.dxf TABLE.csv R D h cw|ccw TOLERANCE; status 0 when every check holds.
import bisect, csv, math, sys
import ezdxf
from ezdxf.math import bulge_to_arc

path, table, R, D, h, sense, tolerance = sys.argv[1], sys.argv[2], *map(float, sys.argv[3:6]), sys.argv[6], \
    float(sys.argv[7])
doc = ezdxf.readfile(path)
assert doc.dxfversion == "AC1015" and doc.header["$INSUNITS"] == 4, "not R2000 in millimetres"
assert not doc.audit().has_errors, "the audit finds errors"
msp = doc.modelspace()
rows = [(float(r["theta_deg"]), float(r["s"]), float(r["ds_mm_rad"])) for r in csv.DictReader(open(table))]
# The development runs with the cam at rest: psi = theta clockwise, 360° - theta the other way, the slope mirrored.
mirror = 1 if sense == "cw" else -1
rows = sorted(((theta if mirror > 0 else 360 - theta) % 360, s, mirror * ds) for theta, s, ds in rows)
# The turn closes: psi = 360° is psi = 0 again, one turn along u.
rows.append((360.0, *rows[0][1:]))


def exact(t, side):
    """The section at distance t of the wall on side (+1 towards -z, -1 towards +z, 0 the pitch curve)."""
    points = []
    for psi, s, ds in rows:
        reach = lambda tp: math.hypot(tp, side * h * ds / math.hypot(tp, ds))
        lo, hi = t - h, t
        # h / 2^52: the bracket halved down to a double's last digit of t.
        for _ in range(52):
            mid = (lo + hi) / 2
            lo, hi = (lo, mid) if reach(mid) > t else (mid, hi)
        tp = (lo + hi) / 2
        n = math.hypot(tp, ds)
        lead = math.atan2(side * h * ds / n, tp)
        points.append((t * (math.radians(psi) + lead), s - side * h * tp / n))
    return points


def arcs_of(polyline):
    pieces = []
    vertices = list(polyline.get_points("xyb"))
    for (x0, y0, b), (x1, y1, _) in zip(vertices, vertices[1:]):
        if abs(b) < 1e-15:
            pieces.append((x0, y0, x1, y1, None))
        else:
            centre, start, end, radius = bulge_to_arc((x0, y0), (x1, y1), b)
            pieces.append((x0, y0, x1, y1, (centre.x, centre.y, start, end, radius)))
    return pieces


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    k = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - ax - k * dx, py - ay - k * dy)


def arc_distance(px, py, piece):
    x0, y0, x1, y1, arc = piece
    if arc is None:
        return segment_distance(px, py, x0, y0, x1, y1)
    cx, cy, start, end, radius = arc
    angle = math.atan2(py - cy, px - cx)
    if (angle - start) % (2 * math.pi) <= (end - start) % (2 * math.pi):
        return abs(math.hypot(px - cx, py - cy) - radius)
    return min(math.hypot(px - x0, py - y0), math.hypot(px - x1, py - y1))


def arc_points(piece, count=8):
    x0, y0, x1, y1, arc = piece
    if arc is None:
        return [(x0 + (x1 - x0) * k / count, y0 + (y1 - y0) * k / count) for k in range(count + 1)]
    cx, cy, start, end, radius = arc
    sweep = (end - start) % (2 * math.pi)
    return [(cx + radius * math.cos(start + sweep * k / count), cy + radius * math.sin(start + sweep * k / count))
            for k in range(count + 1)]


def near(starts, u, reach=3.0):
    """Indices of the pieces that start within reach of u along the development (they run in growing u)."""
    return range(max(0, bisect.bisect_left(starts, u - reach) - 1),
                 min(len(starts), bisect.bisect_right(starts, u + reach) + 1))


worst = 0.0
for layer, t in (("BARREL_WALLS_TOP", R), ("BARREL_WALLS_BOTTOM", R - D)):
    walls = msp.query('LWPOLYLINE[layer=="%s"]' % layer)
    pitches = [p for p in msp.query('LWPOLYLINE[layer=="BARREL_PITCH"]')
               if abs(arcs_of(p)[-1][2] - 2 * math.pi * t) < 1e-6]
    assert len(walls) == 2 and len(pitches) == 1, "%s: %d walls, %d pitch curves" % (layer, len(walls), len(pitches))
    # The wall towards -z is the lower one where the lift is lowest.
    drawn = sorted(walls, key=lambda p: arcs_of(p)[0][1]) + pitches
    for polyline, side in zip(drawn, (1, -1, 0)):
        assert not polyline.closed, "a closed development curve"
        pieces = arcs_of(polyline)
        starts = [piece[0] for piece in pieces]
        assert starts == sorted(starts), "the arcs do not run along u"
        curve = exact(t, side)
        first, last = curve[0], curve[-1]
        assert math.hypot(pieces[0][0] - first[0], pieces[0][1] - first[1]) < tolerance and \
            math.hypot(pieces[-1][2] - last[0], pieces[-1][3] - last[1]) < tolerance, "the ends are not the wall's"
        for u, z in curve:
            d = min(arc_distance(u, z, pieces[i]) for i in near(starts, u))
            worst = max(worst, d)
            assert d <= tolerance, "%s side %d: (%.6f, %.6f) is %.6f mm from the arcs" % (layer, side, u, z, d)
        # The nearest chords are among the 16 rows either side of the one at the point's u (0.7 mm along u at 20
        # rows a degree on 50 mm): a point 0.1 mm off a slope stands a few rows from its foot.
        us = [p[0] for p in curve]
        for piece in pieces:
            for u, z in arc_points(piece):
                k = bisect.bisect_left(us, u)
                d = min(segment_distance(u, z, *curve[j], *curve[j + 1])
                        for j in range(max(0, k - 16), min(len(curve) - 1, k + 16)))
                worst = max(worst, d)
                assert d <= tolerance, "%s side %d: an arc's point (%.6f, %.6f) is %.6f mm off" % (layer, side, u, z, d)
print("worst %.6f mm" % worst)
for name, t in (("top", R), ("bottom", R - D)):
    apart = 0.0
    for side in (1, -1):
        flat = []
        for psi, s, ds in rows:
            n = math.hypot(t, ds)
            flat.append((t * math.radians(psi) + side * h * ds / n, s - side * h * t / n))
        us = [p[0] for p in flat]
        for u, z in exact(t, side):
            k = bisect.bisect_left(us, u)
            apart = max(apart, min(segment_distance(u, z, *flat[j], *flat[j + 1])
                                   for j in range(max(0, k - 16), min(len(flat) - 1, k + 16))))
    print("flat %s %.6f mm" % (name, apart))
