# Draws a binary STL as an isometric picture (PNG) headlessly: a z-buffer over flat-shaded facets, lit from the
# upper left, for the README's picture of the cam to print. Usage: render_stl.py SOLID.stl PICTURE.png [PIXELS]
import struct, sys
import numpy as np
from PIL import Image

data = open(sys.argv[1], "rb").read()
count = struct.unpack_from("<I", data, 80)[0]
facets = np.frombuffer(data, dtype=np.dtype([("n", "<f4", 3), ("v", "<f4", (3, 3)), ("a", "<u2")]),
                       count=count, offset=84)["v"].astype(float)
size = int(sys.argv[3]) if len(sys.argv) > 3 else 800

# The isometric view: turned 45° about z, then tilted so that the eye looks down at atan(1/sqrt 2).
turn = np.radians(45)
tilt = np.arctan(1 / np.sqrt(2))
spin = np.array([[np.cos(turn), -np.sin(turn), 0], [np.sin(turn), np.cos(turn), 0], [0, 0, 1]])
lean = np.array([[1, 0, 0], [0, np.cos(tilt), -np.sin(tilt)], [0, np.sin(tilt), np.cos(tilt)]])
view = lean @ np.array([[1, 0, 0], [0, 0, 1], [0, -1, 0]]) @ spin
points = facets @ view.T  # x right, y up, z towards the eye

# Facets facing away are hidden by the closed solid; the rest shaded by the light's angle with their normal.
normals = np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])
normals /= np.linalg.norm(normals, axis=1)[:, None]
light = np.array([-0.4, 0.6, 0.7]) / np.linalg.norm([-0.4, 0.6, 0.7])
# Lower faces darker, so that a track's floor stands apart from the top it is cut into.
height = facets[:, :, 2].mean(axis=1)
height = (height - height.min()) / max(np.ptp(height), 1e-9)
front = normals[:, 2] > 0
points = points[front]
shade = (0.25 + 0.75 * np.clip(normals[front] @ light, 0, 1)) * (0.6 + 0.4 * height[front])

low, high = points[:, :, :2].min(axis=(0, 1)), points[:, :, :2].max(axis=(0, 1))
scale = 0.9 * size / (high - low).max()
centre = (low + high) / 2
pixels = np.empty_like(points)
pixels[:, :, 0] = size / 2 + (points[:, :, 0] - centre[0]) * scale
pixels[:, :, 1] = size / 2 - (points[:, :, 1] - centre[1]) * scale
pixels[:, :, 2] = points[:, :, 2]

depth = np.full((size, size), -np.inf)
colour = np.full((size, size, 3), 255.0)
base = np.array([70, 130, 200], dtype=float)
for (a, b, c), s in zip(pixels, shade):
    x0, y0 = np.floor(np.minimum(np.minimum(a, b), c)[:2]).astype(int)
    x1, y1 = np.ceil(np.maximum(np.maximum(a, b), c)[:2]).astype(int)
    x0, y0, x1, y1 = max(x0, 0), max(y0, 0), min(x1, size - 1), min(y1, size - 1)
    if x1 < x0 or y1 < y0:
        continue
    ys, xs = np.mgrid[y0:y1 + 1, x0:x1 + 1] + 0.5
    area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    if area == 0:
        continue
    # Barycentric weights of each pixel's centre; inside where all are >= 0.
    wa = ((b[0] - xs) * (c[1] - ys) - (b[1] - ys) * (c[0] - xs)) / area
    wb = ((c[0] - xs) * (a[1] - ys) - (c[1] - ys) * (a[0] - xs)) / area
    wc = 1 - wa - wb
    inside = (wa >= -1e-9) & (wb >= -1e-9) & (wc >= -1e-9)
    z = wa * a[2] + wb * b[2] + wc * c[2]
    window = depth[y0:y1 + 1, x0:x1 + 1]
    nearer = inside & (z > window)
    window[nearer] = z[nearer]
    colour[y0:y1 + 1, x0:x1 + 1][nearer] = base * s
Image.fromarray(colour.astype(np.uint8)).save(sys.argv[2])
