#!/usr/bin/env python3
"""Draws the program icon (a map pin on a rounded square) as a 64x64 PNG."""
import math, struct, sys, zlib

N = 64
def pixel(x, y):
    cx, cy = x + 0.5, y + 0.5
    # rounded square background
    r = 10
    dx = max(abs(cx - 32) - (32 - r), 0); dy = max(abs(cy - 32) - (32 - r), 0)
    if math.hypot(dx, dy) > r:
        return (0, 0, 0, 0)
    bg = (18, 94, 138, 255)
    # pin: circle head and triangle tail
    hx, hy, hr = 32, 26, 14
    d = math.hypot(cx - hx, cy - hy)
    in_head = d <= hr
    in_tail = 26 <= cy <= 54 and abs(cx - 32) <= (54 - cy) * 0.5
    if in_head and d <= 5.5:
        return bg
    if in_head or in_tail:
        return (250, 250, 250, 255)
    return bg

raw = b''.join(b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(N)) for y in range(N))
def chunk(t, d):
    return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', N, N, 8, 6, 0, 0, 0)) \
      + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
open(sys.argv[1], 'wb').write(png)
