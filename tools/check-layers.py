#!/usr/bin/env python3
"""Checks the include graph of src/: every include points down the layers
(db <- framework <- lookup <- host <- screens <- module; integration uses db only), and no
screen's header or source includes the form (TF_*) of the screen that opens it (a child form reaches its
parent through the small interface declared beside it). Prints each offending include and
exits 1 when there is one."""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
ROOT = os.path.normpath(ROOT)
LAYERS = {"db": 0, "framework": 1, "lookup": 2, "host": 3, "scheduling": 4, "consumption": 4, "module": 5}
# integration sits beside the screens but may only use the data layer
ALLOWED_BELOW = {"integration": {"db", "integration"}}
# The screens and the screen that opens each (a screen is its folder under scheduling/).
OPENED_BY = {
    "scheduling/editor/itemdialog": "scheduling/editor",
    "scheduling/editor": "scheduling",
}

files = []
for d, _, names in os.walk(ROOT):
    for n in names:
        if n.endswith((".h", ".cpp")):
            files.append(os.path.relpath(os.path.join(d, n), ROOT))
by_name = {}
for f in files:
    by_name.setdefault(os.path.basename(f), []).append(f)


def resolve(src, inc):
    here = os.path.normpath(os.path.join(os.path.dirname(src), inc))
    if here in files:
        return here
    if inc in files:
        return inc
    for base in ("scheduling", "host", "framework/core", "module"):
        cand = os.path.normpath(os.path.join(base, inc))
        if cand in files:
            return cand
    hits = by_name.get(os.path.basename(inc), [])
    return hits[0] if len(hits) == 1 else None


def top(f):
    return f.split("/")[0]


def screen_of(f):
    d = os.path.dirname(f)
    best = None
    for s in list(OPENED_BY) + ["scheduling"]:
        if d == s or d.startswith(s + "/"):
            if best is None or len(s) > len(best):
                best = s
    return best


def opener_chain(screen):
    out = []
    while screen in OPENED_BY:
        screen = OPENED_BY[screen]
        out.append(screen)
    return out


bad = []
pattern = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
for f in files:
    with open(os.path.join(ROOT, f), encoding="utf-8") as fh:
        for no, line in enumerate(fh, 1):
            m = pattern.match(line)
            if not m:
                continue
            target = resolve(f, m.group(1))
            if target is None:
                continue
            a, b = top(f), top(target)
            if a in ALLOWED_BELOW and b not in ALLOWED_BELOW[a]:
                bad.append(f"{f}:{no}: {a} may not include {target}")
            elif a in LAYERS and b in LAYERS and LAYERS[b] > LAYERS[a]:
                bad.append(f"{f}:{no}: {a} includes {target}, a layer above it")
            elif a in LAYERS and b == "integration" and a not in ("module",):
                bad.append(f"{f}:{no}: {a} includes {target}; only the module wires the integration")
            ss, ts = screen_of(f), screen_of(target)
            form = os.path.basename(target).startswith("TF_")
            if form and ss and ts and ss != ts and ts in opener_chain(ss) and os.path.dirname(target) == ts:
                bad.append(f"{f}:{no}: {ss} includes {target} of the screen that opens it")

for b in bad:
    print(b)
sys.exit(1 if bad else 0)
