#!/usr/bin/env python3
"""Sweeps every built procedure with extreme inputs and lists the requests
answered INTERNAL_ERROR, which must never happen: an extreme input is either
computed or refused in the procedure's own words.

    extreme_sweep.py ENGINE_CLI [TOPIC ...]

For each procedure, the first solved request of the topic's cases is the
base; each input in turn is replaced by extreme values (subnormal and
near-overflow numbers, zero, signs, each declared bound and its neighbours,
lists at their length bounds and scaled to the extremes) while the others
keep their base values; a table also takes each extreme in one cell at a
time among its ordinary ones; then every plain number input at once takes
each extreme number. Prints one line per INTERNAL_ERROR and a count; the
exit status is 1 when there is any.

Every SOLVED answer of a loss-reserving procedure is also recomputed in exact
rational arithmetic (reserving_exact.py); an output whose true value is a
normal double and that is off by more than 1e-9 of it fails the sweep too.
"""
import json
import os
import subprocess
import sys

import reserving_exact

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TOPICS = ["interest", "ratemaking", "life_tables", "life_insurance", "reserves", "loss_models", "credibility"]

NUMBERS = [0.0, -0.0, 5e-324, -5e-324, 2.2250738585072014e-308, 1e-300, 1e-16, 1 - 1e-16, 1.0, 1 + 2e-16,
           1e15, 1e300, 1.7976931348623157e308, -1.7976931348623157e308, -1e-300, -1.0, 0.5, 2.0, 100.0, 1e6]


def number_variants(base, spec):
    out = list(NUMBERS)
    if isinstance(base, (int, float)):
        out += [base * (1 + 1e-15), base * (1 - 1e-15), -base]
    for bound in ("min", "max"):
        b = spec.get(bound)
        if isinstance(b, dict):
            b = b.get("value")
        if isinstance(b, (int, float)):
            out += [b - 1, b, b + 1]
    return out


def list_variants(base, spec):
    base = base if isinstance(base, list) else [1.0, 2.0, 3.0]
    out = []
    for x in NUMBERS:
        out.append([x] * max(len(base), 1))
        out.append([b * x if isinstance(b, (int, float)) else x for b in base])
    for n in {spec.get("min_length"), spec.get("max_length")}:
        if isinstance(n, int):
            for m in (n - 1, n, n + 1):
                if m >= 0:
                    out.append([(base[k % len(base)] if base else 1.0) for k in range(m)] if base else [1.0] * m)
    out.append([])
    return out


# The magnitudes one cell of a table takes among ordinary ones.
CELL_EXTREMES = [5e-324, 2.2250738585072014e-308, 1e-300, 1e300, 1e308, 1.7976931348623157e308]

# A table of more cells than this takes single extremes only in its first row,
# its first column and its latest diagonal.
MAX_SWEPT_CELLS = 100


def as_matrix(base):
    if isinstance(base, str) and base.lstrip().startswith("["):
        try:
            base = json.loads(base)
        except ValueError:
            pass
    return base if isinstance(base, list) and base and isinstance(base[0], list) else [[1.0, 2.0], [3.0, 4.0]]


def swept_cells(base):
    rows, cols = len(base), len(base[0])
    cells = [(i, j) for i in range(rows) for j in range(cols)]
    if len(cells) <= MAX_SWEPT_CELLS:
        return cells
    return [(i, j) for i, j in cells if i == 0 or j == 0 or i + j == rows - 1]


def single_cell_variants(base):
    """One cell at an extreme (either sign), every other cell as it was."""
    out = []
    for i, j in swept_cells(base):
        for x in CELL_EXTREMES:
            for signed in (x, -x):
                m = [list(row) for row in base]
                m[i][j] = signed
                out.append(m)
    return out


def matrix_variants(base):
    base = as_matrix(base)
    out = []
    for x in NUMBERS:
        out.append([[c * x if isinstance(c, (int, float)) else x for c in row] for row in base])
    out += single_cell_variants(base)
    out.append([[0.0] * len(base[0]) for _ in base])
    out.append([[1.0]])
    out.append([row[:1] for row in base])
    out.append(base[:1])
    return out


def as_number(v):
    try:
        return float(v) if isinstance(v, str) else v
    except ValueError:
        return v


def cases_of(topic):
    with open(os.path.join(ROOT, "tests", "cases", topic + ".json")) as f:
        cases = json.load(f)
    bases = {}
    for c in cases:
        key = c["request"]["key"]
        if c.get("outcome") == "SOLVED" and key not in bases:
            bases[key] = c["request"]["inputs"]
    return bases


def finite(value):
    """Whether a JSON text of the value is standard JSON (no Infinity or NaN)."""
    if isinstance(value, float):
        return value == value and abs(value) != float("inf")
    if isinstance(value, list):
        return all(finite(v) for v in value)
    return True


def requests(topic):
    with open(os.path.join(ROOT, "data", topic + ".json")) as f:
        procedures = json.load(f)["procedures"]
    bases = cases_of(topic)
    for p in procedures:
        base = bases.get(p["key"])
        if base is None:
            continue
        specs = {i["symbol"]: i for i in p["inputs"]}
        for name, value in base.items():
            spec = specs.get(name, {})
            kind = spec.get("type", "number")
            if kind == "vector":
                variants = list_variants(value, spec)
            elif kind == "matrix":
                variants = matrix_variants(value)
            elif kind == "choice":
                variants = [value] + list(spec.get("choices", []))
            else:
                variants = number_variants(as_number(value), spec)
                if kind == "integer":
                    variants = [int(v) for v in variants if abs(v) < 2**62 and v == int(v)]
            for v in variants:
                inputs = dict(base)
                inputs[name] = v
                yield {"key": p["key"], "inputs": inputs, "target": None}
        # Every plain number input at once at the same extreme.
        for x in NUMBERS:
            inputs = dict(base)
            for name in base:
                if specs.get(name, {}).get("type", "number") == "number":
                    inputs[name] = x
            yield {"key": p["key"], "inputs": inputs, "target": None}


def main():
    cli = sys.argv[1]
    topics = sys.argv[2:] or TOPICS
    lines = [json.dumps(r) for t in topics for r in requests(t) if all(finite(v) for v in r["inputs"].values())]
    run = subprocess.run([cli, "compute", "-"], input="\n".join(lines) + "\n", capture_output=True, text=True,
                         check=True)
    answers = run.stdout.splitlines()
    failures = 0
    wrong = 0
    for request, answer in zip(lines, answers):
        if '"INTERNAL_ERROR"' in answer:
            failures += 1
            print(request)
        elif wrong_outputs(request, answer):
            wrong += 1
    print(f"{len(lines)} requests, {failures} INTERNAL_ERROR, {wrong} solved off their exact values", file=sys.stderr)
    return 1 if failures or wrong else 0


def wrong_outputs(request_line, answer_line):
    """Prints and tells whether a SOLVED loss-reserving answer is off its exact values."""
    request = json.loads(request_line)
    if request["key"] not in reserving_exact.PROCEDURES or '"SOLVED"' not in answer_line:
        return False
    values = {name: value for name, value, _unit in json.loads(answer_line)["values"]}
    off = reserving_exact.off_values(request["key"], request["inputs"], values)
    for name, index, true, got in off:
        print(f"{request_line}: {name}[{index}] is {got}, exactly {true!r}")
    return bool(off)


if __name__ == "__main__":
    sys.exit(main())
