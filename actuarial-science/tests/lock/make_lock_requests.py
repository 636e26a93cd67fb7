#!/usr/bin/env python3
"""Writes the fixed batch of compute requests whose answers are locked in
answers.jsonl, one JSON request per line:

    make_lock_requests.py ENGINE_CLI > requests.jsonl
    ENGINE_CLI compute - < requests.jsonl > answers.jsonl

Every built procedure is covered: the requests of the topics' cases, the
documented questions of the model data read into requests by `ask`, a third
of the extreme-input sweep, seeded random variants of each procedure's first
solved case, the benchmark's own request generator, and a few malformed
requests.
Run it again only to lock answers that are meant to change.
"""
import json
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ACT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ACT, "tools"))
import extreme_sweep  # noqa: E402

TOPICS = extreme_sweep.TOPICS
PERF_REQUESTS = 3000


def compact(request):
    return json.dumps(request, separators=(",", ":"), ensure_ascii=False)


def spaced(request):
    return json.dumps(request)


def case_requests():
    for topic in TOPICS:
        with open(os.path.join(ACT, "tests", "cases", topic + ".json")) as f:
            for case in json.load(f):
                request = dict(case["request"])
                request.setdefault("target", None)
                yield request


def question_requests(cli):
    questions = []
    for topic in TOPICS:
        with open(os.path.join(ACT, "data", topic + ".json")) as f:
            for p in json.load(f)["procedures"]:
                questions += p.get("questions", []) + p.get("templates", [])
    run = subprocess.run([cli, "ask", "-"], input="\n".join(questions) + "\n", capture_output=True, text=True,
                         check=True)
    for line in run.stdout.splitlines():
        asked = json.loads(line)
        if asked.get("capability"):
            yield {"key": asked["capability"], "inputs": asked.get("inputs", {}), "target": asked.get("target")}


def sweep_requests(stride=3):
    """Every third request of the extreme-input sweep, which keeps each
    procedure's extremes while the locked answers stay a few MB."""
    count = 0
    for topic in TOPICS:
        for request in extreme_sweep.requests(topic):
            if all(extreme_sweep.finite(v) for v in request["inputs"].values()):
                if count % stride == 0:
                    yield request
                count += 1


def scaled(value, rng):
    factor = rng.choice([0.5, 0.9, 0.99, 1.01, 1.1, 2.0, rng.uniform(0.3, 3.0)])
    if isinstance(value, bool):
        return value
    if isinstance(value, int):
        return value
    if isinstance(value, float):
        return value * factor
    if isinstance(value, list):
        return [scaled(v, rng) for v in value]
    if isinstance(value, str):
        try:
            number = float(value)
        except ValueError:
            return value
        return repr(number * factor) if rng.random() < 0.5 else number * factor
    return value


def variant_requests(rng, per_procedure=12):
    for topic in TOPICS:
        for key, base in extreme_sweep.cases_of(topic).items():
            for _ in range(per_procedure):
                inputs = {name: scaled(value, rng) if rng.random() < 0.6 else value for name, value in base.items()}
                yield {"key": key, "inputs": inputs, "target": None}
            # The same inputs as [name, value] pairs, in reverse order.
            yield {"key": key, "inputs": [[n, v] for n, v in reversed(list(base.items()))], "target": None}


def perf_requests():
    """The first lines of the benchmark's generator (make_requests.py): the
    accumulated value with seeded random inputs, written as json.dumps does."""
    rng = random.Random(1)
    for _ in range(PERF_REQUESTS):
        inputs = {"P": round(rng.uniform(1, 1e6), 2), "i": round(rng.uniform(0.001, 0.2), 4),
                  "t": round(rng.uniform(0, 50), 1)}
        yield spaced({"key": "act_accumulated_value", "inputs": inputs, "target": None})


ODD_LINES = [
    "not json",
    "",
    "{}",
    "[]",
    "{\"key\": 5}",
    "{\"key\":\"act_nonexistent_thing\",\"inputs\":{},\"target\":null}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":{},\"target\":null}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":{\"P\":\"1000\",\"i\":\"5%\",\"t\":\"10\"},\"target\":\"PV\"}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":{\"P\":\"1,000\",\"i\":\"0.05\",\"t\":\"1_0\"},\"target\":null}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":{\"P\":1e400,\"i\":0.05,\"t\":10},\"target\":null}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":{\"P\":\"" + "9" * 500 + "x\",\"i\":0.05,\"t\":10},\"target\":null}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":{\"P\":1000,\"i\":0.05,\"t\":10,\"zz\":1},\"target\":null}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":{\"P\":[1],\"i\":{\"a\":1},\"t\":true},\"target\":null}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":[[\"P\",1000],[\"i\"],5,[\"t\",10]],\"target\":null}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":{\"P\":\"1000\",\"i\":\"0.05\",\"t\":\"10\"},\"target\":null,\"budget\":3}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":{\"P\":\"caf\\u00e9\",\"i\":\"0.05\",\"t\":\"10\"},\"target\":null}",
    "{\"key\":\"act_accumulated_value\",\"inputs\":{\"P\":\"1000\",\"i\":\"0.05\",\"t\":\"10\"}",
    "{\"key\":\"act_kaplan_meier\",\"inputs\":{\"times\":[" + ",".join(["1.5"] * 600) + "],\"events\":[1]},\"target\":null}",
    "{\"key\":\"act_kaplan_meier\",\"inputs\":{\"times\":\"" + " ".join(["1.5"] * 600) + "\",\"events\":[1]},\"target\":null}",
    "{\"key\":\"act_chain_ladder_factors\",\"inputs\":{\"T\":\"" + "; ".join(["100 110 120"] * 600) + "\"},\"target\":null}",
]


def main():
    cli = sys.argv[1]
    rng = random.Random(20)
    lines = []
    lines += [spaced(r) for r in case_requests()]
    lines += [compact(r) for r in question_requests(cli)]
    lines += [spaced(r) for r in sweep_requests()]
    lines += [compact(r) for r in variant_requests(rng)]
    lines += list(perf_requests())
    lines += ODD_LINES
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
