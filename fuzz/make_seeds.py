#!/usr/bin/env python3
"""Writes the seed corpora of the file targets from the golden scheme Plan
(tests/fixtures/schemes) and the JSON that `tabulix-cli dump` gives for it, and seeds of the
solve target written out here. Run from the repository root with the path of a built
tabulix-cli; the seeds are committed."""
import io
import json
import os
import struct
import subprocess
import sys
import tempfile
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIXTURES = os.path.join(ROOT, "tests", "fixtures", "schemes")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def fixture(name):
    with open(os.path.join(FIXTURES, name), "rb") as f:
        return f.read()


def seeds(target, items):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    for name, data in items.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def zip_of(entries, method=zipfile.ZIP_DEFLATED):
    """A zip of (name, bytes) in order, dated 1980 so that the seed is the same on every run;
    the mimetype stored, the rest with `method`."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_STORED if name == "mimetype" else method
            z.writestr(info, data)
    return out.getvalue()


def container_seeds(cli):
    """The golden Plan packed by tabulix-cli, and containers built here around its files."""
    with tempfile.TemporaryDirectory() as folder:
        packed_file = os.path.join(folder, "plan.tbxz")
        subprocess.run([cli, "pack", os.path.join(FIXTURES, "Plan.Tbx"), packed_file], check=True)
        with open(packed_file, "rb") as f:
            packed = f.read()
    with zipfile.ZipFile(io.BytesIO(packed)) as z:
        files = [(name, z.read(name)) for name in z.namelist()]
    mime, scheme, record, percentage = files
    seeds("shared_container", {
        "plan": packed,
        "plan-stored": zip_of(files, zipfile.ZIP_STORED),
        "plan-other-entries": zip_of(files + [("../scheme.Tbx", b"1"), ("/scheme.tbx2", b"2"), ("folder/", b"")]),
        "no-mimetype": zip_of([scheme, record, percentage]),
        "no-record-file": zip_of([mime, scheme, percentage]),
        "cut-short": packed[: len(packed) // 2],
    })


def carve(flags, scheme, percentage, record):
    return bytes([flags]) + struct.pack("<HB", len(scheme), len(percentage)) + scheme + percentage + record


def patch(offset, data):
    return struct.pack("<HB", offset, len(data)) + data


def field(record, offset):
    return (record - 1) * 481 + offset


def solve_input(formulas, inputs, answers):
    """The solve target's lines: the 12 formulas, the 60 inputs' texts, the 12 answers' texts."""
    rows = formulas + [""] * (12 - len(formulas))
    rows += [inputs.get(n, "") for n in range(1, 61)]
    rows += [answers.get(n, "") for n in range(1, 13)]
    return ("\n".join(rows) + "\n").encode()


def solve_seeds():
    # References against each other, lone letters and digits, with values that begin with
    # digits, signs and exponents: the formula lines also feed the target's dense formulas.
    seeds("solve", {
        "side-by-side": solve_input(
            ["A1I5", "AI5 + 1", "I1I50", "(A1A11)", "II5 * I3A2", "AA1I5", "(SIN(AI7))", "A1I6 + I13",
             "I61 - A13", "I0I5 + IA1", "(A1I5)SQ + COSI1", "AI8"],
            {1: "3", 2: "4", 3: "7", 5: "2.5", 6: "-1.5", 7: "0.00001", 8: "2E15", 10: "4", 13: "8", 50: ".5"},
            {11: "0.5", 12: "7"}),
    })


def main():
    solve_seeds()
    cli = sys.argv[1]
    container_seeds(cli)
    scheme, records, percentage = fixture("Plan.Tbx"), fixture("Plan.Tbx2"), fixture("Plan.Tbx3")
    lf_scheme = scheme.replace(b"\r\n", b"\n")
    spaced = b"5 , 1850,1900, .25E1,1850,2500,-.25D0" + scheme[scheme.index(b",1850,3100"):]

    seeds("scheme_file", {
        "plan": scheme,
        "plan-lf": lf_scheme,
        "spaced-exponents": spaced,
        "short": scheme[: scheme.rindex(b",")] + b"\r\n",
        "two-lines": scheme[:40] + b"\r\n" + scheme[40:],
    })
    seeds("percentage_file", {
        "plan": percentage,
        "no-leading-zero": b"25,.5,-3,0,0,0,0,0,0\n",
        "exponents": b"1E+15,1E-05,-2.5D3,0,0,0,0,0,1.79769313486231E+308\r\n",
        "short": b"1,2,3,4,5,6,7,8\r\n",
    })
    seeds("record_file", {
        "plan": b"\x00" + records,
        "label-text": b"\x01" + struct.pack("<H", field(3, 0)) + b"Label \x80\x81\r\nline",
        "label-numbers": b"\x01" + struct.pack("<H", field(2, 200)) + b"1E+300         -0.5           12.25",
        "group-height": b"\x03" + struct.pack("<H", field(53, 0)) + b"1000",
        "longer": b"\x05" + struct.pack("<H", 0) + b"Heading",
    })
    heading = field(21, 249)
    formula = field(23, 279)
    seeds("load", {
        "plan": carve(0, scheme, percentage, records),
        "plan-sample": carve(1, scheme, b"", records),
        "plan-no-percentage": carve(4, scheme, b"", records),
        "patched": carve(2, lf_scheme, b"25,.5,-3,0,0,0,0,0,0\n",
                         patch(heading, b"Budget \x80") + patch(formula, b"(I1 / I4) + SQ(I2)") +
                         patch(field(2, 245), b"True") + patch(field(2, 473), b"9036437")),
    })

    dump = json.loads(subprocess.run([cli, "dump", os.path.join(FIXTURES, "Plan.Tbx")],
                                     check=True, capture_output=True).stdout)
    compact = json.dumps(dump, separators=(",", ":"), ensure_ascii=False).encode()
    empty = json.loads(json.dumps(dump))
    for box in empty["inputs"] + empty["answers"] + empty["labels"]:
        box["text"] = ""
        box["shown"] = False
    seeds("json_import", {
        "plan": compact,
        "plan-unshown": json.dumps(empty, separators=(",", ":")).encode(),
        "not-an-object": b"[1,2,3]",
        "missing-inputs": b'{"answers":[]}',
    })


if __name__ == "__main__":
    main()
