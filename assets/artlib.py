"""Small raster toolkit for draw_assets.py (standard library only).

Shapes are signed distance functions (negative inside) with a bounding box.
A pixel whose centre lies clearly inside or outside a shape is taken whole or
left alone; pixels near an edge are supersampled on an 8 x 8 grid, so edges are
anti-aliased by their covered area and edges that lie on whole pixel
coordinates stay perfectly crisp.

Canvas pixels are straight (non-premultiplied) RGBA floats 0..1; PNG files are
written as 8-bit RGBA, ICO files as 32-bit BGRA DIB entries.
"""
import math
import struct
import zlib

_GRID = 8
_OFFSETS = [(i + 0.5) / _GRID for i in range(_GRID)]
_NEAR = 0.75  # beyond this distance from an edge a pixel is wholly in or out


# ---------------------------------------------------------------- shapes

class Shape:
    exact = False  # True: sample every pixel (the sdf is an inside test only)

    def __init__(self, sdf, bbox):
        self.sdf = sdf
        self.bbox = bbox  # (x0, y0, x1, y1), may be larger than the shape

    def _made(self, sdf, bbox, other=None):
        out = Shape(sdf, bbox)
        out.exact = self.exact or (other is not None and other.exact)
        return out

    def __or__(self, other):
        a, b = self.sdf, other.sdf
        return self._made(lambda x, y: min(a(x, y), b(x, y)), _bbox_union(self.bbox, other.bbox), other)

    def __and__(self, other):
        a, b = self.sdf, other.sdf
        return self._made(lambda x, y: max(a(x, y), b(x, y)), _bbox_meet(self.bbox, other.bbox), other)

    def __sub__(self, other):
        a, b = self.sdf, other.sdf
        return self._made(lambda x, y: max(a(x, y), -b(x, y)), self.bbox, other)

    def grow(self, d):
        """Offset the outline outwards by d (inwards when d < 0)."""
        a = self.sdf
        x0, y0, x1, y1 = self.bbox
        return self._made(lambda x, y: a(x, y) - d, (x0 - max(d, 0), y0 - max(d, 0), x1 + max(d, 0), y1 + max(d, 0)))

    def border(self, width):
        """The band of the given width just inside the outline (an inner stroke)."""
        a = self.sdf
        return self._made(lambda x, y: max(a(x, y), -a(x, y) - width), self.bbox)

    def stroke(self, width):
        """The band of the given width centred on the outline."""
        a = self.sdf
        h = width / 2
        x0, y0, x1, y1 = self.bbox
        return self._made(lambda x, y: abs(a(x, y)) - h, (x0 - h, y0 - h, x1 + h, y1 + h))

    def moved(self, dx, dy):
        a = self.sdf
        x0, y0, x1, y1 = self.bbox
        return self._made(lambda x, y: a(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))


def _bbox_union(p, q):
    return (min(p[0], q[0]), min(p[1], q[1]), max(p[2], q[2]), max(p[3], q[3]))


def _bbox_meet(p, q):
    return (max(p[0], q[0]), max(p[1], q[1]), min(p[2], q[2]), min(p[3], q[3]))


def union(*shapes):
    out = shapes[0]
    for s in shapes[1:]:
        out = out | s
    return out


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def rect(x0, y0, x1, y1, radius=0.0):
    """Axis-aligned rectangle between the given edges, optionally with round corners."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return Shape(sdf, (x0, y0, x1, y1))


def segment(ax, ay, bx, by, width):
    """A line with round caps."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-12
    h = width / 2

    def sdf(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - h

    return Shape(sdf, (min(ax, bx) - h, min(ay, by) - h, max(ax, bx) + h, max(ay, by) + h))


def polyline(points, width):
    """Connected lines with round caps and joins."""
    return union(*[segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)])


def polygon(points):
    """A closed polygon (any winding), exact distance."""
    pts = list(points)
    n = len(pts)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]

    def sdf(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / ((ex * ex + ey * ey) or 1e-12)))
            d = (wx - ex * t) ** 2 + (wy - ey * t) ** 2
            if d < best:
                best = d
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-12):
                inside = not inside
        d = math.sqrt(best)
        return -d if inside else d

    return Shape(sdf, (min(xs), min(ys), max(xs), max(ys)))


def arc(cx, cy, r, a0, a1, width):
    """An arc with round caps, from angle a0 to a1 in degrees, clockwise on screen
    (0 = right, 90 = down)."""
    h = width / 2
    start = math.radians(a0)
    span = math.radians(a1 - a0) % (2 * math.pi) or 2 * math.pi
    ends = [(cx + r * math.cos(start), cy + r * math.sin(start)),
            (cx + r * math.cos(start + span), cy + r * math.sin(start + span))]

    def sdf(x, y):
        ang = (math.atan2(y - cy, x - cx) - start) % (2 * math.pi)
        if ang <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - h
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - h

    return Shape(sdf, (cx - r - h, cy - r - h, cx + r + h, cy + r + h))


def pixels(x0, y0, rows):
    """A hand-placed pixel pattern, top-left at (x0, y0): "#" covers a pixel,
    "+" half of it, "-" a quarter; anything else leaves it empty."""
    weights = {"#": 1.0, "+": 0.5, "-": 0.25}
    cover = {(x0 + i, y0 + j): weights[ch]
             for j, line in enumerate(rows) for i, ch in enumerate(line) if ch in weights}

    def sdf(x, y):
        a = cover.get((int(math.floor(x)), int(math.floor(y))), 0.0)
        if a == 0.0:
            return 1.0
        # inside on the given share of each pixel's sample grid (a distance-free stand-in)
        sx, sy = int((x % 1) * _GRID), int((y % 1) * _GRID)
        return -1.0 if (sy * _GRID + sx) < a * _GRID * _GRID else 1.0

    shape = Shape(sdf, (min(p[0] for p in cover), min(p[1] for p in cover),
                        max(p[0] for p in cover) + 1, max(p[1] for p in cover) + 1))
    shape.exact = True  # every pixel must be sampled: its sdf is no distance
    return shape


def star(cx, cy, outer, inner, points=4, turn=-90.0):
    """A pointed star polygon."""
    pts = []
    for i in range(2 * points):
        a = math.radians(turn + i * 180.0 / points)
        rr = outer if i % 2 == 0 else inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts)


# ---------------------------------------------------------------- canvas

class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # straight RGBA, 0..1

    def blend(self, x, y, rgb, alpha):
        """Source-over one pixel with a colour (0..255 components) at alpha 0..1."""
        if alpha <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        p = self.px[y * self.width + x]
        a = alpha + p[3] * (1 - alpha)
        if a <= 0:
            return
        keep = p[3] * (1 - alpha)
        for i in range(3):
            p[i] = (rgb[i] / 255 * alpha + p[i] * keep) / a
        p[3] = a

    def coverage(self, shape):
        """Yields (x, y, covered area 0..1) for every pixel the shape touches."""
        sdf = shape.sdf
        near = float("inf") if shape.exact else _NEAR
        x0, y0, x1, y1 = shape.bbox
        for y in range(max(0, int(math.floor(y0 - 1))), min(self.height, int(math.ceil(y1 + 1)))):
            for x in range(max(0, int(math.floor(x0 - 1))), min(self.width, int(math.ceil(x1 + 1)))):
                d = sdf(x + 0.5, y + 0.5)
                if d >= near:
                    continue
                if d <= -near:
                    yield x, y, 1.0
                    continue
                hits = 0
                for oy in _OFFSETS:
                    for ox in _OFFSETS:
                        if sdf(x + ox, y + oy) < 0:
                            hits += 1
                if hits:
                    yield x, y, hits / (_GRID * _GRID)

    def fill(self, shape, paint, alpha=1.0):
        """Paint a shape. paint is an RGB tuple or a function (x, y) -> RGB;
        alpha is a number or a function (x, y) -> alpha."""
        for x, y, cover in self.coverage(shape):
            rgb = paint(x + 0.5, y + 0.5) if callable(paint) else paint
            a = alpha(x + 0.5, y + 0.5) if callable(alpha) else alpha
            self.blend(x, y, rgb, a * cover)

    def erase(self, shape, amount=1.0):
        """Take the shape out of what is drawn (destination-out)."""
        for x, y, cover in self.coverage(shape):
            self.px[y * self.width + x][3] *= 1 - amount * cover

    def set(self, x, y, rgb, alpha):
        p = self.px[y * self.width + x]
        p[0], p[1], p[2], p[3] = rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, alpha

    def paste(self, other, dx, dy):
        """Source-over another canvas at an offset."""
        for y in range(other.height):
            for x in range(other.width):
                r, g, b, a = other.px[y * other.width + x]
                self.blend(x + dx, y + dy, (r * 255, g * 255, b * 255), a)

    def rgba_rows(self):
        for y in range(self.height):
            row = bytearray()
            for x in range(self.width):
                r, g, b, a = self.px[y * self.width + x]
                alpha = round(a * 255)
                if alpha == 0:
                    row += b"\0\0\0\0"  # fully transparent pixels carry no colour
                else:
                    row += bytes((round(r * 255), round(g * 255), round(b * 255), alpha))
            yield bytes(row)


def lerp(c0, c1, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def vgradient(y0, c0, y1, c1):
    """Paint function: a vertical gradient from c0 at y0 to c1 at y1."""
    return lambda x, y: lerp(c0, c1, (y - y0) / (y1 - y0))


# ---------------------------------------------------------------- files

def png_bytes(canvas):
    raw = b"".join(b"\0" + row for row in canvas.rgba_rows())

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def ico_bytes(canvases):
    """A classic ICO: 32-bit BGRA DIBs with an AND mask (set where a pixel is fully
    transparent), readable by every Windows and by windres."""
    images = []
    for c in canvases:
        rows = list(c.rgba_rows())
        xor = bytearray()
        mask = bytearray()
        mask_stride = ((c.width + 31) // 32) * 4
        for row in reversed(rows):  # bottom-up
            bits = bytearray(mask_stride)
            for x in range(c.width):
                r, g, b, a = row[4 * x:4 * x + 4]
                xor += bytes((b, g, r, a))
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        header = struct.pack("<IiiHHIIiiII", 40, c.width, 2 * c.height, 1, 32, 0, len(xor) + len(mask),
                             0, 0, 0, 0)
        images.append(header + bytes(xor) + bytes(mask))
    out = struct.pack("<HHH", 0, 1, len(canvases))
    offset = 6 + 16 * len(canvases)
    for c, data in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)
