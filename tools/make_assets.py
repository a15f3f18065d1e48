#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws twipkit's stored pictures and writes them to assets/.

Every picture is drawn here from shapes and a fixed palette, so the files can be
regenerated exactly. The build only embeds the written files; run this script
again and commit its output after changing a drawing.

Standard library only: the machines that build twipkit need no imaging package.
"""

import math
import struct
from pathlib import Path

ASSETS_DIR = Path(__file__).resolve().parent.parent / "assets"

# One 16-colour palette shared by every icon, as (red, green, blue).
PALETTE = [
    (0, 0, 0),  # 0 outline; also the colour under transparent pixels
    (255, 255, 255),  # 1 white
    (252, 251, 246),  # 2 body highlight
    (232, 229, 220),  # 3 body light
    (204, 200, 189),  # 4 body mid
    (164, 160, 150),  # 5 body shadow
    (116, 113, 106),  # 6 body deep shadow, button seams
    (48, 48, 56),  # 7 wheel
    (136, 136, 150),  # 8 wheel shine
    (80, 80, 88),  # 9 cable
    (176, 174, 166),  # 10 unused; an icon palette has all 16 entries
    (196, 222, 255),  # 11 grip highlight
    (120, 170, 240),  # 12 grip light
    (56, 110, 200),  # 13 grip mid
    (28, 60, 130),  # 14 grip shadow
    (12, 28, 70),  # 15 grip outline
]
BLACK, WHITE = 0, 1
BODY_TONES = [2, 3, 4, 5, 6]  # brightest first
SEAM, WHEEL, WHEEL_SHINE, CABLE = 6, 7, 8, 9
GRIP_TONES = [11, 12, 13, 14]
GRIP_OUTLINE = 15

FACE_TILE = 27
LIGHT = (-1.0, -1.0, 1.2)  # from the top left, towards the viewer


class Icon:
    """A square image of palette indices; None marks a transparent pixel."""

    def __init__(self, size):
        self.size = size
        self.pixels = [[None] * size for _ in range(size)]

    def transposed(self):
        mirrored = Icon(self.size)
        mirrored.pixels = [list(column) for column in zip(*self.pixels)]
        return mirrored


# ---------------------------------------------------------------- shapes


def superellipse_radius(px, py, cx, cy, a, b, power):
    """0 at the centre, 1 on the rim, above 1 outside."""
    nx, ny = abs(px - cx) / a, abs(py - cy) / b
    return (nx**power + ny**power) ** (1.0 / power)


def coverage_mask(size, inside, samples=4):
    """Pixels whose area lies at least half inside the shape."""
    mask = [[False] * size for _ in range(size)]
    offsets = [(i + 0.5) / samples for i in range(samples)]
    for y in range(size):
        for x in range(size):
            hits = sum(inside(x + sx, y + sy) for sx in offsets for sy in offsets)
            mask[y][x] = hits * 2 >= samples * samples
    return mask


def on_rim(mask, x, y):
    """A pixel of the mask with a 4-neighbour outside it or off the picture."""
    size = len(mask)
    for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
        if not (0 <= nx < size and 0 <= ny < size and mask[ny][nx]):
            return True
    return False


def lit_tone(nx, ny, flatness, light, tones, thresholds):
    """Picks a tone for a dome-shaped surface from its rim-relative position."""
    r = min(1.0, math.hypot(nx, ny))
    nz = math.sqrt(max(0.0, 1.0 - r * r)) * flatness
    length = math.sqrt(nx * nx + ny * ny + nz * nz) or 1.0
    lx, ly, lz = light
    l_length = math.sqrt(lx * lx + ly * ly + lz * lz)
    brightness = (nx * lx + ny * ly + nz * lz) / (length * l_length)
    for tone, threshold in zip(tones, thresholds):
        if brightness >= threshold:
            return tone
    return tones[-1]


def distance_to_polyline(px, py, points):
    best = math.inf
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        t = ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)
        t = max(0.0, min(1.0, t))
        best = min(best, math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)))
    return best


# ---------------------------------------------------------------- mouse

# Body rim, cable sway and thickness, wheel box (columns and rows below the top), seam height.
MOUSE_32 = dict(cx=16.5, top=9.0, bottom=31.0, half_width=7.5, sway=2.5, cable_radius=1.0,
                wheel=(15, 17, 3, 8), seam=0.40)

# At 16 pixels a drawn shape loses its seams and wheel, so the small mouse is placed by hand.
MOUSE_16_MAP = [
    ".......k........",
    "......k.........",
    "......k.........",
    ".......k........",
    ".....kkkkk......",
    "....khhdlmk.....",
    "....khlwlmk.....",
    "....khlwmmk.....",
    "....kdddddk.....",
    "....khllmsk.....",
    "....klllmsk.....",
    "....kllmmsk.....",
    "....klmmssk.....",
    "....kmmssdk.....",
    ".....kssdk......",
    "......kkk.......",
]
MAP_KEY = {".": None, "k": BLACK, "h": 2, "l": 3, "m": 4, "s": 5, "d": SEAM, "w": WHEEL}


def icon_from_map(rows):
    icon = Icon(len(rows))
    icon.pixels = [[MAP_KEY[c] for c in row] for row in rows]
    return icon


def draw_mouse_32():
    """A mouse seen from above, standing upright with its cable leaving the top."""
    size = 32
    g = MOUSE_32
    cx, top, bottom, a = g["cx"], g["top"], g["bottom"], g["half_width"]
    cy, b = (top + bottom) / 2, (bottom - top) / 2
    body = coverage_mask(size, lambda px, py: superellipse_radius(px, py, cx, cy, a, b, 2.6) <= 1)
    cable_points = [(cx + g["sway"] * math.sin(2 * math.pi * t / 40), (1 - t / 40) * (top + 1) - 1)
                    for t in range(41)]

    icon = Icon(size)
    seam_row = int(top + g["seam"] * (bottom - top))
    centre_column = int(cx)
    wheel_left, wheel_right, wheel_top, wheel_bottom = g["wheel"]
    for y in range(size):
        for x in range(size):
            if not body[y][x]:
                if distance_to_polyline(x + 0.5, y + 0.5, cable_points) <= g["cable_radius"]:
                    icon.pixels[y][x] = CABLE
            elif on_rim(body, x, y):
                icon.pixels[y][x] = BLACK
            elif wheel_left <= x <= wheel_right and top + wheel_top <= y <= top + wheel_bottom:
                shine = wheel_left < x < wheel_right and top + wheel_top < y < top + wheel_bottom
                icon.pixels[y][x] = WHEEL_SHINE if shine else WHEEL
            elif y == seam_row or (x == centre_column and y < seam_row):
                icon.pixels[y][x] = SEAM
            else:
                nx, ny = (x + 0.5 - cx) / a, (y + 0.5 - cy) / b
                icon.pixels[y][x] = lit_tone(nx, ny, 1.6, LIGHT, BODY_TONES,
                                             [0.93, 0.80, 0.62, 0.42])
    return icon


def upright_mouse(size):
    return draw_mouse_32() if size == 32 else icon_from_map(MOUSE_16_MAP)


def lying_mouse(size):
    # Mirroring across the main diagonal puts the cable on the left and keeps the
    # light in the top left corner; the mouse is symmetric, so nothing else changes.
    return upright_mouse(size).transposed()


# ---------------------------------------------------------------- grip symbol


# Row of each arrowhead's point, rows of each arrowhead, half the crossbar's width,
# and how many of the crossbar's rows lie above the middle.
GRIP_LAYOUT = {32: dict(apex=2, head_rows=7, crossbar_half=5, crossbar_rows=1),
               16: dict(apex=1, head_rows=4, crossbar_half=3, crossbar_rows=1)}


def draw_grip(size):
    """A vertical double-headed arrow with a short crossbar, black outlined in white."""
    g = GRIP_LAYOUT[size]
    middle = size // 2  # the shaft covers columns middle - 1 and middle
    black = [[False] * size for _ in range(size)]

    def fill_mirrored_row(y, half):
        for x in range(middle - half, middle + half):
            black[y][x] = black[size - 1 - y][x] = True

    for depth, row in enumerate(range(g["apex"], middle)):
        fill_mirrored_row(row, depth + 1 if depth < g["head_rows"] else 1)
    for row in range(middle - g["crossbar_rows"], middle):
        fill_mirrored_row(row, g["crossbar_half"])

    icon = Icon(size)
    for y in range(size):
        for x in range(size):
            if black[y][x]:
                icon.pixels[y][x] = BLACK
            elif any(black[ny][nx] for ny in range(max(0, y - 1), min(size, y + 2))
                     for nx in range(max(0, x - 1), min(size, x + 2))):
                icon.pixels[y][x] = WHITE
    return icon


# ---------------------------------------------------------------- plain thumb


def draw_rounded_grip(size):
    """A rounded, lit knob with three raised ridges across it."""
    cx = cy = size / 2
    half = size / 2 - 1.5
    knob = coverage_mask(size,
                         lambda px, py: superellipse_radius(px, py, cx, cy, half, half, 3) <= 1)
    ridge_columns = [size // 2 - 5, size // 2 - 1, size // 2 + 3]
    ridge_rows = range(size // 4 + 1, size - size // 4 - 1)
    icon = Icon(size)
    for y in range(size):
        for x in range(size):
            if not knob[y][x]:
                continue
            if on_rim(knob, x, y):
                icon.pixels[y][x] = GRIP_OUTLINE
            elif y in ridge_rows and x in ridge_columns:
                icon.pixels[y][x] = GRIP_TONES[0]
            elif y in ridge_rows and x - 1 in ridge_columns:
                icon.pixels[y][x] = GRIP_TONES[3]
            else:
                nx, ny = (x + 0.5 - cx) / half, (y + 0.5 - cy) / half
                icon.pixels[y][x] = lit_tone(nx, ny, 2.2, LIGHT, GRIP_TONES,
                                             [0.92, 0.74, 0.45])
    return icon


# ---------------------------------------------------------------- face bitmap


# Colour ramp of the face, from its deepest shadow to its highlight.
FACE_STOPS = [(0.0, (8, 20, 70)), (0.55, (40, 100, 200)), (0.85, (120, 175, 245)),
              (1.0, (240, 248, 255))]


def in_face_disc(x, y):
    """The one disc test both tiles share, so the mask always matches the face."""
    centre = (FACE_TILE - 1) / 2
    return (x - centre) ** 2 + (y - centre) ** 2 <= (FACE_TILE / 2) ** 2


def face_emblem_colour(x, y):
    """A glossy blue button with a dark rim, an engraved ring and a raised hub."""
    centre = (FACE_TILE - 1) / 2
    nx, ny = (x - centre) / (FACE_TILE / 2), (y - centre) / (FACE_TILE / 2)
    r = math.hypot(nx, ny)
    lx, ly, lz = (c / math.sqrt(sum(v * v for v in LIGHT)) for c in LIGHT)
    facing_light = nx * lx + ny * ly  # above 0 on the lit half
    if r > 0.86:  # bevelled rim
        tone = 0.45 + 0.5 * facing_light
    elif 0.56 < r <= 0.66:  # engraved ring: its shadowed wall faces the light
        tone = 0.35 - 0.6 * facing_light
    elif r <= 0.2:  # raised hub
        tone = 0.85 + 0.6 * facing_light
    else:  # gently domed face
        nz = math.sqrt(max(0.0, 1.0 - r * r)) * 1.3
        tone = (nx * lx + ny * ly + nz * lz) / math.sqrt(nx * nx + ny * ny + nz * nz)
    return blend_stops(FACE_STOPS, max(0.0, min(1.0, tone)))


def blend_stops(stops, tone):
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if tone <= t1:
            f = (tone - t0) / (t1 - t0)
            return tuple(round(a + (b - a) * f) for a, b in zip(c0, c1))
    return stops[-1][1]


def face_bitmap_pixels():
    """Rows of (red, green, blue), top row first: face tile, then mask tile."""
    rows = []
    for y in range(FACE_TILE):
        face = [face_emblem_colour(x, y) if in_face_disc(x, y) else (0, 0, 0)
                for x in range(FACE_TILE)]
        mask = [(0, 0, 0) if in_face_disc(x, y) else (255, 255, 255) for x in range(FACE_TILE)]
        rows.append(face + mask)
    return rows


# ---------------------------------------------------------------- file formats


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def bitmap_info_header(width, height, bits, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, 0, 0)


def icon_image_bytes(icon):
    """One icon image: header, palette, 4-bit colour rows, then the AND mask, bottom row first."""
    size = icon.size
    colour_rows, mask_rows = [], []
    for row in reversed(icon.pixels):
        indices = [BLACK if p is None else p for p in row]
        colour_rows.append(padded(bytes((indices[i] << 4) | indices[i + 1]
                                        for i in range(0, size, 2))))
        bits = "".join("1" if p is None else "0" for p in row)
        mask_rows.append(padded(int(bits, 2).to_bytes(size // 8, "big")))
    pixel_data = b"".join(colour_rows) + b"".join(mask_rows)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    # An icon image's header counts the colour rows and the mask rows together.
    return bitmap_info_header(size, size * 2, 4, len(pixel_data)) + palette + pixel_data


def ico_bytes(icons):
    images = [icon_image_bytes(icon) for icon in icons]
    directory = struct.pack("<HHH", 0, 1, len(icons))
    offset = len(directory) + 16 * len(icons)
    for icon, image in zip(icons, images):
        directory += struct.pack("<BBBBHHII", icon.size, icon.size, len(PALETTE), 0, 1, 4,
                                 len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def bmp_bytes(rows):
    width, height = len(rows[0]), len(rows)
    pixel_data = b"".join(padded(b"".join(bytes((b, g, r)) for r, g, b in row))
                          for row in reversed(rows))
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixel_data), 0, 0, header_size)
    return file_header + bitmap_info_header(width, height, 24, len(pixel_data)) + pixel_data


def main():
    outputs = {
        "thumb-vertical.ico": ico_bytes([upright_mouse(32), upright_mouse(16)]),
        "thumb-horizontal.ico": ico_bytes([lying_mouse(32), lying_mouse(16)]),
        "grip.ico": ico_bytes([draw_grip(32), draw_grip(16)]),
        "thumb-plain-horizontal.ico": ico_bytes([draw_rounded_grip(32)]),
        "face.bmp": bmp_bytes(face_bitmap_pixels()),
    }
    for name, data in outputs.items():
        (ASSETS_DIR / name).write_bytes(data)


if __name__ == "__main__":
    main()
