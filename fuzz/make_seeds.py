#!/usr/bin/env python3
"""Writes the seed inputs of fuzz/corpus/<target>/ from the worked examples
of the model data and the manifest, plus edge cases written here. The
manifest and the catalogue index are merged with the model data as the build
merges them (cmake -P).

    python3 fuzz/make_seeds.py

Seeds are named seed-*; a crashing input kept as a regression case is named
after its finding (crash-*, leak-*, timeout-*) and is never touched here.
"""
import hashlib
import json
import pathlib
import struct
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
DATA = ROOT / "actuarial-science" / "data"
TOPICS = ["interest", "ratemaking", "life_tables", "life_insurance", "reserves", "loss_models", "credibility"]


def write(target, items):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for item in items:
        data = item if isinstance(item, bytes) else item.encode("utf-8")
        name = "seed-" + hashlib.sha1(data).hexdigest()[:16]
        (folder / name).write_bytes(data)


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def topic_documents():
    return {t: json.loads((DATA / f"{t}.json").read_text()) for t in TOPICS}


def worked_forms(docs, per_topic):
    """Forms of each topic, spread over its procedures."""
    out = []
    for doc in docs.values():
        seen = set()
        for form in doc["forms"]:
            if "key" not in form or form["key"] in seen:
                continue
            seen.add(form["key"])
            out.append(form)
            if len(seen) >= per_topic:
                break
    return out


EDGE_REQUESTS = [
    "", "{}", "[]", "null", "P = 1000", '{"key":5}', '{"key":"no_such_key","inputs":{}}',
    '{"key":"act_accumulated_value","inputs":[["P","1000"],["i",0.05],["t",10]],"target":null}',
    '{"key":"act_accumulated_value","inputs":[5]}',
    '{"key":"act_accumulated_value","inputs":{"P":"1,000","i":"5%","t":"10 yr"},"target":"PV"}',
    '{"key":"act_accumulated_value","inputs":{"P":"1e308","i":"-0.99999","t":"1e6"},"target":null}',
    '{"key":"act_accumulated_value","inputs":{"P":"nan","i":"inf","t":"-0"},"target":null}',
    '{"key":"act_accumulated_value","inputs":{"P":1e999,"i":0.05,"t":10}}',
    '{"key":"act_accumulated_value","inputs":{"P":[1,[2,[3]]],"i":{"a":1},"t":true}}',
    '{"key":"act_accumulated_value","inputs":{"P":"x","i":0.05,"t":10},"target":null}',
    '{"key":"act_accumulated_value","inputs":{"P":"1000","P":"2000"}}',
    '{"key":"act_accumulated_value","inputs":{"\\u0000":"\\ud800"}}',
    "[" * 600 + "]" * 600,
]

EDGE_QUESTIONS = [
    "", "?", "present value", "What is the present value of 1000 due in 10 years at 5%?",
    "Compute the accumulated value for P = 1000, i = 0.05 and t = 10",
    "What is the yield of an annuity with PV = 7721.73, R = 1000 and n = 10?",
    "Present value of cash flows 100, 200 and 300 at times 1, 2 and 3 with i = 0.05",
    "What is the monthly payment of a loan of 100000 at 6% over 20 years?",
    "losses [[1, 2], [3, 4]] and weights (0.5, 0.5)", "x = [1, 2, 3,]", "i = 5 % , t = 1e400",
    "P = −1 000,5; i = ½", "ÄÖÜ ß ﬁ 𝔸 \u200b\u00a0", "a" * 300, "= = = , , ; ;",
]


def unit_texts(docs):
    model = json.loads((DATA / "model.json").read_text())
    texts = sorted({k["unit"] for k in model["kinds"].values() if isinstance(k, dict) and "unit" in k})
    return texts + [
        "m/s^2", "kg·m²", "J/(mol*K)", "km/h", "°C", "degC", "%", "1", "1/yr", "m^-2", "m^+3", "(m)", "((m/s))",
        "m**2", "μm", "kΩ", "mmHg", "", " ", "m/", "^2", "m^99999999999999999999", "(" * 40 + "m" + ")" * 40,
        "m−1", "m⋅s", "m^(1/2)", "m^0.5", "°", "x" * 61,
    ]


def format_seeds():
    specs = ["", ".12g", ",.2f", ">10", "<10", "^10", "=+10", "#x", "#o", "#b", "_b", ",d", "e", ".3e", "%",
             ".0%", "n", "c", "s", "r", "*^20.3f", "0>8", "z.1f", " g", "+.17g", "#.0f", "_x", ".65536f",
             "1048577", "99999999999999999999", "€>5", "\x00", ".", "..", "g,"]
    values = [
        b"\x00" + struct.pack("<q", 1234567),
        b"\x00" + struct.pack("<q", -(2 ** 63)),
        b"\x01" + struct.pack("<d", 3.14159),
        b"\x01" + struct.pack("<d", -0.0),
        b"\x01" + struct.pack("<d", float("inf")),
        b"\x01" + struct.pack("<d", float("nan")),
        b"\x01" + struct.pack("<d", 5e-324),
        b"\x02\x50" + struct.pack("<q", -12345),
        b"\x03" + struct.pack("<q", 1) + struct.pack("<q", 3),
        b"\x04\x05hello",
        b"\x05\x01",
        b"\x06" + struct.pack("<d", 1.5) + struct.pack("<d", -2.0),
        b"\x07",
    ]
    return [v + s.encode("utf-8") for v in values for s in specs[::3]] + [values[k % len(values)] + s.encode("utf-8")
                                                                         for k, s in enumerate(specs)]


def regex_seeds():
    pairs = [
        (0, r"[;,]\s*", "A-B 4; B-C 2"),
        (0, "\\s*([^\\s\\-\u2013]+)\\s*[-\u2013]\\s*([^\\s\\-\u2013]+)(?:\\s+([-+\u2212]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*",
         "A–B 4"),
        (0, "a{,3}", "aaaa"), (0, "a{x}", "a{x}"), (0, "[]a]", "]"), (0, "a\\Z", "a"), (0, "a$", "a\n"),
        (8, "^a$", "x\na\n"), (2, "ä+", "ÄÄ"), (16, "a.b", "a\nb"), (64, "a+  # letters", "aa"),
        (0, "(?P<name>\\w+)-(?P=name)", "ab-ab"), (0, "(a)|(b)", "b"), (0, "(a*)*b", "a" * 30),
        (0, "(?=a)a|(?<=b)c", "bc"), (0, "\\d+(?:\\.\\d+)?", "x 3.14 y"), (0, "\\C", "x"),
        (0, "(?x) a+ # inline", "aa"), (0, "[z-a]", ""), (0, "(a", ""), (0, "\\", ""),
        (15, "(?i)(?m)(?s)(?x)", ""), (0, "((((((((((a))))))))))\\10", "aa"), (0, "", ""),
    ]
    out = []
    for flags, pattern, subject in pairs:
        out.append(bytes([flags & 15 if flags < 16 else {16: 4, 64: 8}[flags]]) + pattern.encode() + b"\0" +
                   subject.encode())
    return out


def list_seeds():
    return ["[1, 2, 3]", "1 2 3", "1;2;3", "(1, 2)", "[[1, 2], [3, 4]]", "[1, 2, 3,]", "[]", "[[[[1]]]]",
            "1,,2", " , ", "1e400, -0, nan", "[1 2] [3 4]", "１２ ３", "\u00a01\u20032", "[", "]", "[[1, 2]]",
            "2" * 100 + ",", "[1, [2, [3, [4]]]]", "(1; 2)"]


def matrix_seeds():
    return ["1 2; 3 4", "[[1, 2], [3, 4]]", "[[1 2] [3 4]]", "[[1, 2],\n [3, 4]]", "1 2;", ";;", "[[1]]",
            "[[1, 2] , [3]]", "[[]]", "[[1, 2]] [[3]]", "1;2;3;4;5", "[[1,2],[3,4],[5,6]]", "[ [1] ]", "]]1[["]


def edge_seeds():
    return ["A-B 4; B-C 2", "A B 4, B C 2", "A–B, B–C", "A-B", "A - B 1e3", "A-B -4", "A-B −4", "A B", "A",
            "A-B-C", ";", ",,", "A–B 4.5e-3; B–C 2", "Ä-Ö 1", "A-B 4 5", "  ", "A\tB\t3"]


def merged_documents():
    """The manifest and the catalogue index as the build writes them: the
    desktop's documents completed from the model data."""
    desktop = ROOT / "desktop"
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder)
        subprocess.run(["cmake", f"-DHEADER={desktop / 'data' / 'manifest.json'}",
                        f"-DDATA_DIR={desktop / 'data' / 'manifest'}", f"-DTOPICS={'|'.join(TOPICS)}",
                        f"-DMODEL_DATA_DIR={DATA}", f"-DOUTPUT={out / 'manifest.json'}",
                        f"-DINDEX={desktop / 'data' / 'catalogue_index.json'}",
                        f"-DINDEX_OUTPUT={out / 'catalogue_index.json'}",
                        "-P", str(desktop / "cmake" / "merge_manifest.cmake")], check=True)
        return (json.loads((out / "manifest.json").read_text()),
                json.loads((out / "catalogue_index.json").read_text()))


def manifest_seeds(merged):
    header = json.loads((ROOT / "desktop" / "data" / "manifest.json").read_text())
    out = [compact(header)]
    for topic in ["interest", "credibility", "loss_models"]:
        own = json.loads((ROOT / "desktop" / "data" / "manifest" / f"{topic}.json").read_text())
        keys = list(own)[:2]
        doc = dict(header)
        doc["caps"] = {k: merged["caps"][k] for k in keys}
        doc["explain"] = {keys[0]: {"standard": "Standard {x}", "short": "Short"}}
        out.append(compact(doc))
    small = dict(header)
    small["caps"] = {"a": {"name": "A"}, "b": ["B", "procedure"]}
    out += [compact(small), '{"id":"m","caps":{"a":{"name":"A","name":"B"}}}', '{"id":5}', "[]", "",
            '{"id":"m","dist":"d","display":"D","version":"1","caps":{"a":{"name":"A","eq":[["x",300]]}}}']
    return out


def index_seeds(doc):
    first = dict(doc[0])
    first["topics"] = [{"name": t["name"], "caps": t["caps"][:2]} for t in first["topics"][:3]]
    other = dict(first, id="m", topics=[{"name": "T", "caps": [["a", "A", "procedure"], ["b", "B", "formula"]]}])
    return [compact([first]), compact([first, other]), compact([other]), "[]", "{}", "",
            '[{"id":"m","id":"n"}]', '[{"id":"m","display":"D","field":"F","summary":"S","version":"1.0.0",'
            '"topics":[{"name":"T","caps":[["a","A"]]}]}]']


def model_seeds(docs):
    model = json.loads((DATA / "model.json").read_text())
    kinds = dict(list(model["kinds"].items())[:6])
    out = []
    for doc in list(docs.values())[:4]:
        proc = doc["procedures"][0]
        forms = [f for f in doc["forms"] if f.get("key") == proc["key"]][:1]
        out.append(compact({"model": "m", "version": "1", "kinds": kinds, "procedures": [proc], "forms": forms,
                            "relations": [], "labels": {}, "terms": model["terms"]}))
    relation = {"key": "r1", "name": "R", "symbols": {"x": {"kind": "length", "default": {"unit": "m"}}},
                "order": ["x"], "forms": {"x": [{"form": {"n": 0}, "terms": [], "bounded_terms": []}]},
                "residual_terms": [{"s": "x"}], "residual_bounded": []}
    out += [
        compact({"kinds": kinds, "relations": [relation], "procedures": []}),
        compact({"kinds": {"bare": 5, "empty": {}}, "relations": [
            {"symbols": {"s": 1}, "order": ["s"], "forms": {"f": [{"form": {"n": 0}, "terms": [], "bounded_terms": []}]},
             "residual_terms": [], "residual_bounded": []}],
            "procedures": [7, {"inputs": [3, {}], "outputs": [{}], "conditions": "none", "equations": {}}],
            "labels": [], "forms": {}, "model": 1, "version": None}),
        '{"kinds":{},"relations":[{"key":"r1","symbols":{"v":{}},"order":["v"],"forms":{"v":[{"form":'
        '{"f":"sin","a":[{"+":[{"s":"v"},{"n":1}]}]}}]},"residual_terms":[{"n":1},5],"residual_bounded":[]}]}',
        '{"kinds":{},"relations":[]}', "{}", "",
    ]
    return out


def json_reader_seeds(requests):
    """Requests as the compute stream sends them, and the texts where the two
    JSON readers part: escapes, numbers beyond the doubles, a repeated key, a
    lone surrogate, broken UTF-8, text after a NUL byte, the nesting limit."""
    return requests[:6] + [
        '{"key": "act_accumulated_value", "inputs": [["t", 3.5], ["P", "2500"], ["i", "7/100"]], "target": null}',
        '{"s":"a\\u00e9\\n\\"q\\"\\ud83d\\ude00\\/","k\\u0041":[]}',
        "[0,-0,1.5,-1.50,1e2,1E+2,2e-3,123456789012345678901234567890,1e400,-1e-400,0.1000000000000000000001]",
        '{"a":1,"b":2,"\\u0061":{"x":3}}', '["\\udc00"]', '["\\ud83d\\u0041"]', b'["\xc3"]', b'["\xed\xa0\x80"]',
        b'{"a":1}\x00', b'["a\x00b"]', "[" * 128 + "]" * 128, "[" * 129 + "]" * 129,
        ' \t\r\n[1,\r\n\t2 ,   3]\n', '"text"', "-12.5E7", "null", "true", "",
        '{"a":01}', "[1,]", '{"a" 1}', '{"a":1e}', '["open',
    ]


def main():
    docs = topic_documents()
    forms = worked_forms(docs, 6)
    requests = [compact({"key": f["key"], "inputs": f["inputs"], "target": None}) for f in forms]
    write("engine_compute_fuzz", requests + EDGE_REQUESTS)
    write("json_readers_fuzz", json_reader_seeds(requests))
    figure_requests = [compact({"key": f["key"], "inputs": f["inputs"], "target": None, "budget": 8})
                       for f in worked_forms(docs, 3)]
    write("engine_figures_fuzz", figure_requests + EDGE_REQUESTS[:8])
    questions = [f["q"] for f in forms if "q" in f]
    for doc in docs.values():
        questions += [f["q"] for f in doc["forms"] if "key" not in f and "q" in f][:2]
    write("engine_ask_fuzz", questions + EDGE_QUESTIONS)
    write("engine_search_fuzz", [bytes([5]) + q.encode() for q in
                                 ["annuity", "present value", "credibility", "loss reserving", "chain ladder",
                                  "whole life insurance premium", "Buhlmann", "q_x l_x", "", "ÄÖ", "a b c d e f g"]] +
          [bytes([0]) + b"annuity", b"\xff" + b"value"])
    write("model_data_fuzz", model_seeds(docs))
    manifest, index = merged_documents()
    write("manifest_fuzz", manifest_seeds(manifest))
    write("catalogue_index_fuzz", index_seeds(index))
    write("py_format_fuzz", format_seeds())
    write("unit_text_fuzz", unit_texts(docs))
    write("regex_fuzz", regex_seeds())
    write("list_text_fuzz", list_seeds())
    write("matrix_text_fuzz", matrix_seeds())
    write("edge_text_fuzz", edge_seeds())


if __name__ == "__main__":
    main()
