"""Places rectangles on a page, each as high up as the ones before it allow."""

MAX_SIDE = 4096
WIDTH_STEP = 256


def _place(sizes: dict, width: int):
    """Returns the corners of all rectangles on a page of that width."""
    skyline = [(0, 0)]  # Steps (x, y): from x to the next step, the page is taken down to y.
    corners = {}
    for key, (w, h) in sizes.items():
        best = None
        for first, (x, y) in enumerate(skyline):
            if x + w > width:
                break
            end = first + 1
            while end < len(skyline) and skyline[end][0] < x + w:
                y = max(y, skyline[end][1])
                end += 1
            if best is None or y < best[0]:
                best = (y, x, first, end)
        y, x, first, end = best
        corners[key] = (x, y)
        next_step = skyline[end][0] if end < len(skyline) else width
        rest = [(x + w, skyline[end - 1][1])] if x + w < next_step else []
        skyline[first:end] = [(x, y + h)] + rest
    return corners


def pack(sizes: dict):
    """Returns the size of the smallest page found and each key's corner, or None if none fits."""
    tallest_first = dict(sorted(sizes.items(), key=lambda item: item[1][::-1], reverse=True))
    widest = max(w for w, _ in sizes.values())
    area = sum(w * h for w, h in sizes.values())
    pages = []
    for width in range(WIDTH_STEP, MAX_SIDE + 1, WIDTH_STEP):
        if width < widest or width * MAX_SIDE < area:
            continue
        corners = _place(tallest_first, width)
        right, bottom = (max(corners[key][i] + sizes[key][i] for key in sizes) for i in (0, 1))
        if bottom <= MAX_SIDE:
            pages.append(((right, bottom), corners))
    return min(pages, key=lambda page: page[0][0] * page[0][1], default=None)
