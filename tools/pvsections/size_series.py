#!/usr/bin/env python3
"""Writes the section tables of the families whose standards define their weights by
the dimensions and a density of 7.85 t/m3 (seamless tubes, round, square and flat bars,
high-frequency welded light H), and the checkered plates with the weights their
standard prints. Run by hand when a series changes; the CSV files it writes are the
readable source the catalogue generator reads.

    tools/pvsections/size_series.py sysdata/sections
"""
import math
import sys
from pathlib import Path

DENSITY = 7.85e-3  # kg per (mm2 x m)


def fmt(value, digits):
    text = f"{value:.{digits}f}".rstrip("0").rstrip(".")
    return text if text else "0"


def write(folder, name, header, rows):
    with open(Path(folder) / name, "w", encoding="utf-8", newline="\n") as out:
        out.write(",".join(header) + "\n")
        for row in rows:
            out.write(",".join(str(cell) for cell in row) + "\n")


# GB/T 17395 / GB/T 8162 outside diameters (series 1 and the common series 2 sizes).
SEAMLESS_D = [32, 38, 42, 45, 50, 54, 57, 60, 63.5, 68, 70, 73, 76, 83, 89, 95, 102, 108, 114, 121, 127, 133,
              140, 146, 152, 159, 168, 180, 194, 203, 219, 245, 273, 299, 325, 351, 377, 402, 426, 480, 530]
SEAMLESS_T = [2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 25]


def seamless():
    rows = []
    for d in SEAMLESS_D:
        for t in SEAMLESS_T:
            if t < max(2.5, d * 0.02) - 1e-9 or t > min(d / 7, 25):
                continue
            area = math.pi * (d - t) * t  # mm2
            mass = 0.0246615 * (d - t) * t  # the standard's formula
            rows.append([f"φ{fmt(d, 1)}x{fmt(t, 1)}", fmt(d, 1), fmt(t, 1), fmt(area / 100, 3), fmt(mass, 3),
                         fmt(math.pi * d / 1000, 4), "GB/T 17395 size series; mass 0.0246615(D-t)t"])
    return rows


# GB/T 702 round and square bar sizes.
BAR_SIZES = [5.5, 6, 6.5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
             29, 30, 31, 32, 33, 34, 35, 36, 38, 40, 42, 45, 48, 50, 53, 55, 56, 58, 60, 63, 65, 68, 70, 75, 80,
             85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230,
             240, 250]


def round_bars():
    rows = []
    for d in BAR_SIZES:
        area = math.pi * d * d / 4
        rows.append([f"φ{fmt(d, 1)}", fmt(d, 1), fmt(area / 100, 3), fmt(area * DENSITY, 3),
                     fmt(math.pi * d / 1000, 4), "GB/T 702 size series; mass at 7.85 t/m3"])
    return rows


def square_bars():
    rows = []
    for a in [s for s in BAR_SIZES if s <= 200]:
        area = a * a
        rows.append([f"□{fmt(a, 1)}", fmt(a, 1), fmt(area / 100, 3), fmt(area * DENSITY, 3), fmt(4 * a / 1000, 4),
                     "GB/T 702 size series; mass at 7.85 t/m3"])
    return rows


FLAT_WIDTHS = [10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95,
               100, 105, 110, 120, 125, 130, 140, 150, 160, 180, 200]
FLAT_THICKNESSES = [3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40, 45, 50, 56, 60]


def flat_bars():
    rows = []
    for b in FLAT_WIDTHS:
        for d in FLAT_THICKNESSES:
            if d > b / 2:
                continue
            area = b * d
            rows.append([f"-{d}x{b}", d, b, fmt(area / 100, 3), fmt(area * DENSITY, 3),
                         fmt(2 * (b + d) / 1000, 4), "GB/T 702 size series; mass at 7.85 t/m3"])
    return rows


# High-frequency welded light H sections (H x B x tw x tf).
HF_H = [(100, 50, 2.3, 3.2), (100, 50, 3.2, 4.5), (100, 100, 4.5, 6), (120, 60, 3.2, 4.5), (120, 120, 3.2, 4.5),
        (150, 75, 3.2, 4.5), (150, 100, 3.2, 6), (150, 150, 4.5, 6), (200, 100, 3.2, 4.5), (200, 100, 3.2, 6),
        (200, 150, 3.2, 6), (200, 200, 6, 8), (250, 125, 3.2, 6), (250, 150, 4.5, 8), (250, 250, 6, 9),
        (300, 150, 4.5, 6), (300, 200, 6, 8), (350, 175, 4.5, 6), (350, 175, 4.5, 8), (400, 150, 4.5, 8),
        (400, 200, 6, 8)]


def hf_welded_h():
    rows = []
    for h, b, tw, tf in HF_H:
        area = 2 * b * tf + (h - 2 * tf) * tw
        surface = (2 * h + 4 * b - 2 * tw) / 1000
        rows.append([f"H{h}x{b}x{fmt(tw, 1)}x{fmt(tf, 1)}", h, b, fmt(tw, 1), fmt(tf, 1), fmt(area / 100, 3),
                     fmt(area * DENSITY, 3), fmt(surface, 4), "JG/T 137 size series; welded section without fillets"])
    return rows


# GB/T 3277 theoretical weights (kg/m2) of diamond, lentil and round-bean checkered plates.
CHECKERED = {
    2.5: (21.6, 21.3, 21.1), 3: (25.6, 24.4, 24.3), 3.5: (29.5, 28.4, 28.3), 4: (33.4, 32.4, 32.3),
    4.5: (38.6, 35.9, 35.7), 5: (42.3, 40.5, 40.4), 5.5: (46.2, 44.3, 44.1), 6: (50.1, 48.4, 48.1),
    7: (59.0, 56.2, 56.2), 8: (66.8, 64.4, 64.0),
}


def checkered(pattern):
    return [[f"δ{fmt(d, 1)}", fmt(d, 1), "", fmt(weights[pattern], 1), "2", "GB/T 3277 theoretical weight per m2"]
            for d, weights in CHECKERED.items()]


def main(folder):
    write(folder, "gbt17395_seamless_tube.csv",
          ["designation", "D", "t", "area_cm2", "mass_kg_per_m", "surface_m2_per_m", "source"], seamless())
    write(folder, "gbt702_round_bar.csv",
          ["designation", "d", "area_cm2", "mass_kg_per_m", "surface_m2_per_m", "source"], round_bars())
    write(folder, "gbt702_square_bar.csv",
          ["designation", "a", "area_cm2", "mass_kg_per_m", "surface_m2_per_m", "source"], square_bars())
    write(folder, "gbt702_flat_bar.csv",
          ["designation", "d", "b", "area_cm2", "mass_kg_per_m", "surface_m2_per_m", "source"], flat_bars())
    write(folder, "jgt137_hf_welded_h.csv",
          ["designation", "h", "b", "tw", "tf", "area_cm2", "mass_kg_per_m", "surface_m2_per_m", "source"],
          hf_welded_h())
    for pattern, name in enumerate(["diamond", "lentil", "round_bean"]):
        write(folder, f"gbt3277_checkered_{name}.csv",
              ["designation", "d", "area_cm2", "mass_kg_per_m", "surface_m2_per_m", "source"], checkered(pattern))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sysdata/sections")
