"""Drawing pieces shared by our picture generators: a beige 1990s tower, a CRT monitor with a
desktop on its screen, a keyboard, a mouse and a magnifying glass.

Every function returns SVG Tiny 1.2 markup (shapes, gradients, opacity; no filters) in the
coordinates of the picture it goes into. Edges that should look crisp sit on whole pixels.
"""


def f(v):
    """A number as short SVG text."""
    if abs(v - round(v)) < 1e-6:
        return str(int(round(v)))
    return ("%.2f" % v).rstrip("0").rstrip(".")


def rect(x, y, w, h, fill, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>' % (
        f(x), f(y), f(w), f(h), fill, (" " + extra) if extra else "")


def poly(points, fill, extra=""):
    pts = " ".join("%s,%s" % (f(px), f(py)) for px, py in points)
    return '<polygon points="%s" fill="%s"%s/>' % (pts, fill, (" " + extra) if extra else "")


def gradients(prefix):
    """The shared gradients; ids are prefixed so several pictures never clash."""
    p = prefix
    return "\n".join([
        '<linearGradient id="%scase" x1="0" y1="0" x2="1" y2="0">' % p,
        '<stop offset="0" stop-color="#F1EAD6"/><stop offset="0.6" stop-color="#E2D8BD"/>'
        '<stop offset="1" stop-color="#CBBF9F"/></linearGradient>',
        '<linearGradient id="%sside" x1="0" y1="0" x2="0" y2="1">' % p,
        '<stop offset="0" stop-color="#B9AD8C"/><stop offset="1" stop-color="#93876A"/></linearGradient>',
        '<linearGradient id="%stop" x1="0" y1="0" x2="1" y2="0">' % p,
        '<stop offset="0" stop-color="#F7F2E3"/><stop offset="1" stop-color="#E6DDC4"/></linearGradient>',
        '<linearGradient id="%sbezel" x1="0" y1="0" x2="0" y2="1">' % p,
        '<stop offset="0" stop-color="#F2EBD8"/><stop offset="1" stop-color="#D3C8AA"/></linearGradient>',
        '<linearGradient id="%sdesk" x1="0" y1="0" x2="0" y2="1">' % p,
        '<stop offset="0" stop-color="#1A9A9A"/><stop offset="1" stop-color="#007373"/></linearGradient>',
        '<radialGradient id="%svignette" cx="0.5" cy="0.5" r="0.62">' % p,
        '<stop offset="0.6" stop-color="#000000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000000" stop-opacity="0.55"/></radialGradient>',
        '<linearGradient id="%sglare" x1="0" y1="0" x2="1" y2="1">' % p,
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>',
        '<linearGradient id="%skeys" x1="0" y1="0" x2="0" y2="1">' % p,
        '<stop offset="0" stop-color="#D9CFB3"/><stop offset="1" stop-color="#C4B896"/></linearGradient>',
        '<radialGradient id="%sfloor" cx="0.5" cy="0.5" r="0.5">' % p,
        '<stop offset="0" stop-color="#3A3A3A" stop-opacity="0.8"/>'
        '<stop offset="1" stop-color="#3A3A3A" stop-opacity="0"/></radialGradient>',
        '<radialGradient id="%slens" cx="0.38" cy="0.34" r="0.7">' % p,
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>'
        '<stop offset="0.5" stop-color="#DDEEFF" stop-opacity="0.22"/>'
        '<stop offset="1" stop-color="#9CC3E6" stop-opacity="0.35"/></radialGradient>',
        '<linearGradient id="%srim" x1="0" y1="0" x2="1" y2="1">' % p,
        '<stop offset="0" stop-color="#5A5A5A"/><stop offset="0.5" stop-color="#202020"/>'
        '<stop offset="1" stop-color="#000000"/></linearGradient>',
        '<linearGradient id="%shandle" x1="0" y1="0" x2="1" y2="0">' % p,
        '<stop offset="0" stop-color="#B0502A"/><stop offset="0.5" stop-color="#7A2E12"/>'
        '<stop offset="1" stop-color="#4C1A08"/></linearGradient>',
    ])


def floor_shadow(cx, cy, rx, ry, p):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%sfloor)"/>' % (
        f(cx), f(cy), f(rx), f(ry), p)


def tower(x, y, w, h, p):
    """A mini-tower seen a little from the left: front face, a narrow right side and the top."""
    d = max(3, round(w * 0.16))      # depth of the side face
    t = d // 2 + 1                   # how far the top face rises
    fw = w - d                       # width of the front face
    fy = y + t                       # top of the front face
    fh = h - t
    out = []
    # side and top faces
    out.append(poly([(x + fw, fy), (x + w, y), (x + w, y + h - t), (x + fw, y + h)], "url(#%sside)" % p))
    out.append(poly([(x, fy), (x + d, y), (x + w, y), (x + fw, fy)], "url(#%stop)" % p))
    # front face with a dark outline and a bright top-left edge
    out.append(rect(x, fy, fw, fh, "#6F674F"))
    out.append(rect(x, fy, fw - 1, fh - 1, "url(#%scase)" % p))
    out.append(rect(x, fy, fw - 1, 1, "#FBF7EC"))
    out.append(rect(x, fy, 1, fh - 1, "#F8F3E4"))

    m = max(2, round(fw * 0.1))      # side margin of the bays
    bw = fw - 2 * m - 1
    by = fy + 3
    bay_h = max(4, round(fh * 0.085))
    # two 5.25-inch bays: a CD drive and a blank cover
    for i in range(2):
        yy = by + i * (bay_h + 1)
        out.append(rect(x + m, yy, bw, bay_h, "#8A8168"))
        out.append(rect(x + m, yy, bw - 1, bay_h - 1, "#E9E1CA"))
        out.append(rect(x + m + 1, yy + bay_h - 2, bw - 2, 1, "#CFC5A8"))
        if i == 0:
            slot_y = yy + bay_h // 2 - 1
            out.append(rect(x + m + 2, slot_y, bw - 7, 1, "#4A4538"))
            out.append(rect(x + m + bw - 4, slot_y, 2, 1, "#7C735C"))
            out.append(rect(x + m + bw - 4, slot_y + 2 if bay_h > 4 else slot_y - 1, 1, 1, "#30C040"))
    # a 3.5-inch floppy drive
    fy2 = by + 2 * (bay_h + 1) + 2
    fl_h = max(3, bay_h - 1)
    fl_w = max(8, round(bw * 0.62))
    fl_x = x + m + (bw - fl_w) // 2
    out.append(rect(fl_x, fy2, fl_w, fl_h, "#8A8168"))
    out.append(rect(fl_x, fy2, fl_w - 1, fl_h - 1, "#E4DBC2"))
    out.append(rect(fl_x + 2, fy2 + fl_h // 2 - 1, fl_w - 6, 1, "#3C382E"))
    out.append(rect(fl_x + fl_w - 3, fy2 + fl_h - 2, 1, 1, "#6F674F"))

    # control panel: speed read-out, lamps, power and reset buttons
    py = fy2 + fl_h + 3
    dw = max(7, round(bw * 0.5))
    dh = max(4, round(fh * 0.075))
    out.append(rect(x + m, py, dw, dh, "#1A1410"))
    digit_h = dh - 2
    seg_w = max(1, (dw - 4) // 3)
    for k in range(3):
        dx = x + m + 1 + k * (seg_w + 1)
        out.append(rect(dx, py + 1, seg_w, digit_h, "#FF3B1E" if k != 1 else "#E02810",
                        'fill-opacity="0.85"'))
        out.append(rect(dx, py + 1 + digit_h // 2, seg_w, 1, "#5A120A" if seg_w > 1 else "#A01A0A"))
    lx = x + m + dw + 2
    out.append(rect(lx, py, 2, 1, "#38E048"))
    out.append(rect(lx, py + 2, 2, 1, "#FFB020"))
    # power button
    pb = max(3, round(bw * 0.3))
    pbx = x + m + bw - pb
    pby = py + dh + 2
    out.append(rect(pbx, pby, pb, pb, "#6F674F"))
    out.append(rect(pbx, pby, pb - 1, pb - 1, "#F4EEDD"))
    out.append(rect(pbx + 1, pby + 1, pb - 2, pb - 2, "#DCD2B6"))
    out.append(rect(x + m, pby + 1, 2, 2, "#8E856C"))
    # air vents in the lower half
    vy = pby + pb + 3
    vent_end = fy + fh - 5
    while vy < vent_end:
        out.append(rect(x + m, vy, bw, 1, "#9C9276"))
        out.append(rect(x + m, vy + 1, bw, 1, "#F5EFDF"))
        vy += 3
    # plinth
    out.append(rect(x + 1, fy + fh - 3, fw - 3, 2, "#BDB192"))
    return "\n".join(out)


def screen_desktop(sx, sy, sw, sh, p, window=True):
    """A teal desktop with a grey task bar and a small window, as a 1998 screen shows it."""
    out = []
    out.append(rect(sx, sy, sw, sh, "url(#%sdesk)" % p))
    tb = max(2, round(sh * 0.11))
    # desktop icons
    ic = max(2, round(sw * 0.06))
    for k in range(3):
        iy = sy + 2 + k * (ic + 3)
        if iy + ic > sy + sh - tb - 1:
            break
        out.append(rect(sx + 2, iy, ic, ic, ("#F0E68C", "#FFFFFF", "#C8C8C8")[k]))
        out.append(rect(sx + 2, iy + ic, ic, 1, "#005858"))
    if window:
        wx = sx + round(sw * 0.28)
        wy = sy + round(sh * 0.16)
        ww = round(sw * 0.6)
        wh = round(sh * 0.55)
        out.append(rect(wx + 1, wy + 1, ww, wh, "#003C3C"))
        out.append(rect(wx, wy, ww, wh, "#C0C0C0"))
        out.append(rect(wx, wy, ww, 1, "#FFFFFF"))
        tbh = max(2, round(wh * 0.16))
        out.append(rect(wx + 1, wy + 1, ww - 2, tbh, "#000080"))
        out.append(rect(wx + ww - 1 - tbh, wy + 1, tbh, tbh, "#C0C0C0"))
        out.append(rect(wx + 1, wy + 2 + tbh, ww - 2, wh - 3 - tbh, "#FFFFFF"))
        ly = wy + 3 + tbh
        k = 0
        while ly + 1 < wy + wh - 1:
            lw = (ww - 4) * (0.9, 0.6, 0.75, 0.45)[k % 4]
            out.append(rect(wx + 2, ly, round(lw), 1, "#4A4A8A"))
            ly += 2
            k += 1
    # task bar with its start button
    out.append(rect(sx, sy + sh - tb, sw, tb, "#C0C0C0"))
    out.append(rect(sx, sy + sh - tb, sw, 1, "#FFFFFF"))
    out.append(rect(sx + 1, sy + sh - tb + 1, max(3, round(sw * 0.16)), tb - 1, "#808080"))
    out.append(rect(sx + 1, sy + sh - tb + 1, max(3, round(sw * 0.16)) - 1, tb - 2, "#D8D8D8"))
    out.append(rect(sx + sw - max(4, round(sw * 0.14)) - 1, sy + sh - tb + 1,
                    max(4, round(sw * 0.14)), tb - 1, "#A8A8A8"))
    return "\n".join(out)


def monitor(x, y, w, h, p, window=True):
    """A CRT monitor seen from the front with its deep back showing on the right; its stand
    is drawn by stand()."""
    dd = max(4, round(w * 0.11))
    out = []
    # the tube's back, tapering away to the right
    out.append(poly([(x + w - 2, y + 2), (x + w + dd, y + 6), (x + w + dd, y + h - 9),
                     (x + w - 2, y + h - 2)], "url(#%sside)" % p))
    out.append(poly([(x + w + dd - 1, y + 7), (x + w + dd, y + 6), (x + w + dd, y + h - 9),
                     (x + w + dd - 1, y + h - 10)], "#7E745A"))
    # bezel
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" ry="3" fill="#5E5746"/>'
               % (f(x), f(y), f(w), f(h)))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="2.5" ry="2.5" fill="url(#%sbezel)"/>'
               % (f(x + 0.5), f(y + 0.5), f(w - 1.5), f(h - 1.5), p))
    out.append(rect(x + 3, y + 1, w - 6, 1, "#FBF8EE"))
    side = max(4, round(w * 0.09))
    top = max(3, round(h * 0.08))
    chin = max(6, round(h * 0.17))
    # the dark surround of the tube and the glass
    gx, gy, gw, gh = x + side, y + top, w - 2 * side, h - top - chin
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="2" ry="2" fill="#2A2822"/>'
               % (f(gx - 1), f(gy - 1), f(gw + 2), f(gh + 2)))
    out.append(rect(gx - 1, gy + gh + 1, gw + 2, 1, "#F7F2E2"))
    out.append(screen_desktop(gx + 1, gy + 1, gw - 2, gh - 2, p, window))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#%svignette)"/>'
               % (f(gx + 1), f(gy + 1), f(gw - 2), f(gh - 2), p))
    out.append(poly([(gx + 1, gy + 1), (gx + gw * 0.55, gy + 1), (gx + 1, gy + gh * 0.5)],
                    "url(#%sglare)" % p))
    # the chin: badge, lamp and power button
    cy = y + h - chin
    out.append(rect(x + w // 2 - 4, cy + chin // 2 - 1, 8, 1, "#9A9070"))
    out.append(rect(x + w - side - 5, cy + chin // 2 - 1, 4, 2, "#6F674F"))
    out.append(rect(x + w - side - 5, cy + chin // 2 - 1, 3, 1, "#F6F0E0"))
    out.append(rect(x + w - side - 8, cy + chin // 2 - 1, 1, 1, "#38E048"))
    for k in range(3):
        out.append(rect(x + side + 1 + 3 * k, cy + chin // 2, 2, 1, "#A89E80"))
    return "\n".join(out)


def stand(cx, y, w, h, p):
    """The monitor's swivel foot, centred on cx, from y down h pixels."""
    neck_w = round(w * 0.45)
    out = []
    out.append(poly([(cx - neck_w / 2, y), (cx + neck_w / 2, y), (cx + neck_w / 2 + 2, y + h - 2),
                     (cx - neck_w / 2 - 2, y + h - 2)], "#A89C7C"))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#6F674F"/>'
               % (f(cx), f(y + h - 1.5), f(w / 2), f(1.8)))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#D7CCAE"/>'
               % (f(cx), f(y + h - 2), f(w / 2 - 0.5), f(1.3)))
    return "\n".join(out)


def keyboard(x, y, w, h, p):
    """A keyboard lying in front, seen from above and in front: keys in rows, the near edge."""
    k = max(2, round(w * 0.05))     # how much narrower the far edge is on each side
    edge = max(2, round(h * 0.2))   # the near edge's thickness
    out = []
    out.append(poly([(x + k, y), (x + w - k, y), (x + w, y + h - edge), (x, y + h - edge)], "#6F674F"))
    out.append(poly([(x + k + 0.5, y + 0.5), (x + w - k - 0.5, y + 0.5), (x + w - 1, y + h - edge - 0.5),
                     (x + 1, y + h - edge - 0.5)], "url(#%skeys)" % p))
    out.append(rect(x, y + h - edge, w, edge, "#A79B7B"))
    out.append(rect(x, y + h - 1, w, 1, "#5E5746"))
    out.append(rect(x + 1, y + h - edge, w - 2, 1, "#E8E0C8"))
    rows = max(3, min(5, (h - edge - 2) // 2))
    top = y + 1.5
    avail = h - edge - 2.5
    pitch = avail / rows
    for r in range(rows):
        ry = top + r * pitch
        frac = (ry + pitch / 2 - y) / (h - edge)
        left = x + k * (1 - frac) + 2
        right = x + w - k * (1 - frac) - 2
        main_right = left + (right - left) * 0.78
        kh = max(1.0, pitch - 1.0)
        # main block
        n = max(6, round((main_right - left) / 3.2))
        kw = (main_right - left) / n
        i = 0
        while i < n:
            span = 1
            if r == rows - 1 and i == round(n * 0.3):
                span = round(n * 0.4)     # the space bar
            out.append(rect(round(left + i * kw, 2), round(ry, 2), round(span * kw - 0.8, 2), round(kh, 2),
                            "#F3EDDC"))
            i += span
        # number pad
        npl = main_right + 2
        m = max(2, round((right - npl) / 3.2))
        nkw = (right - npl) / m
        for j in range(m):
            out.append(rect(round(npl + j * nkw, 2), round(ry, 2), round(nkw - 0.8, 2), round(kh, 2),
                            "#EAE2CC"))
    # lamps in the top-right corner
    out.append(rect(x + w - k - 6, y + 1, 1, 1, "#38E048"))
    out.append(rect(x + w - k - 4, y + 1, 1, 1, "#38E048"))
    return "\n".join(out)


def mouse(x, y, w, h, cable_to, p):
    out = []
    cx, cy = cable_to
    out.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#8C8268" stroke-width="0.8"/>'
               % (f(x + w / 2), f(y), f(x + w / 2), f(y - 4), f(cx + 4), f(cy), f(cx), f(cy)))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#5E5746"/>'
               % (f(x + w / 2), f(y + h / 2 + 0.5), f(w / 2), f(h / 2)))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#E7DFC8"/>'
               % (f(x + w / 2), f(y + h / 2), f(w / 2 - 0.6), f(h / 2 - 0.6)))
    out.append(rect(x + w / 2 - 0.4, y + 0.6, 0.8, h * 0.38, "#9C9276"))
    out.append(rect(x + 1, y + h * 0.38, w - 2, 0.7, "#B3A888"))
    return "\n".join(out)


def magnifier(cx, cy, r, angle_deg, p, scale=1.0):
    """A magnifying glass: lens centred on cx, cy with radius r, handle pointing at angle_deg
    (0 is to the right, 90 down)."""
    import math
    a = math.radians(angle_deg)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    rim = max(1.4, r * 0.22) * scale
    h0 = r + rim * 0.4
    h1 = r + r * 1.25
    hw = max(1.2, r * 0.24)
    out = []
    # handle: a short collar and the grip
    collar = [(cx + ux * h0 + vx * hw * 0.8, cy + uy * h0 + vy * hw * 0.8),
              (cx + ux * (h0 + r * 0.35) + vx * hw * 0.8, cy + uy * (h0 + r * 0.35) + vy * hw * 0.8),
              (cx + ux * (h0 + r * 0.35) - vx * hw * 0.8, cy + uy * (h0 + r * 0.35) - vy * hw * 0.8),
              (cx + ux * h0 - vx * hw * 0.8, cy + uy * h0 - vy * hw * 0.8)]
    grip0 = h0 + r * 0.35
    grip = [(cx + ux * grip0 + vx * hw, cy + uy * grip0 + vy * hw),
            (cx + ux * h1 + vx * hw * 1.1, cy + uy * h1 + vy * hw * 1.1),
            (cx + ux * (h1 + hw * 0.6), cy + uy * (h1 + hw * 0.6)),
            (cx + ux * h1 - vx * hw * 1.1, cy + uy * h1 - vy * hw * 1.1),
            (cx + ux * grip0 - vx * hw, cy + uy * grip0 - vy * hw)]
    out.append(poly(grip, "#3A1206"))
    out.append(poly([(cx + ux * grip0 + vx * hw * 0.55, cy + uy * grip0 + vy * hw * 0.55),
                     (cx + ux * h1 + vx * hw * 0.65, cy + uy * h1 + vy * hw * 0.65),
                     (cx + ux * h1 + vx * hw * 0.05, cy + uy * h1 + vy * hw * 0.05),
                     (cx + ux * grip0 + vx * hw * 0.05, cy + uy * grip0 + vy * hw * 0.05)],
                    "#B25A30"))
    out.append(poly(collar, "#9A9A9A"))
    # lens: glass tint, then the rim
    out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#%slens)"/>' % (f(cx), f(cy), f(r), p))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#1C1C1C" stroke-width="%s"/>'
               % (f(cx), f(cy), f(r + rim / 2), f(rim)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#8E8E8E" stroke-width="%s"/>'
               % (f(cx - 0.3), f(cy - 0.3), f(r + rim / 2), f(rim * 0.35)))
    # a glint
    out.append('<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="#FFFFFF" stroke-width="%s" '
               'stroke-linecap="round" stroke-opacity="0.85"/>'
               % (f(cx - r * 0.62), f(cy - r * 0.05), f(r * 0.62), f(r * 0.62),
                  f(cx - r * 0.05), f(cy - r * 0.62), f(max(0.8, r * 0.14))))
    return "\n".join(out)
