#!/usr/bin/env python3
"""Checks the translation files against the code and themselves:
- lupdate run over the code (scripts/update-translations) leaves every .ts file as it is: each
  text the code marks is in the files, and nothing the code no longer has;
- every text of every file is translated (no unfinished or empty translation);
- a translation keeps its source's placeholders (%1, %2, ...) and blanks at the ends where its
  source has them (texts are joined to numbers and names, and some blanks line up columns).
Usage: check_translations.py SOURCE_DIR WORK_DIR"""
import collections
import pathlib
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET


def placeholders(text):
    return collections.Counter(re.findall(r"%\d", text))


def ends(text):
    # Whether the text starts and ends with a blank: the number of blanks may change where they
    # pad a column to its width ("Data Total       ").
    return (text.startswith(" "), text.endswith(" "))


def main(source, work):
    source, work = pathlib.Path(source), pathlib.Path(work)
    shutil.rmtree(work, ignore_errors=True)
    subprocess.run(["bash", str(source / "scripts/update-translations"), str(work)], cwd=source, check=True)
    problems = []
    files = sorted((source / "translations").glob("tabulix_*.ts"))
    if not files:
        problems.append("no translation files in translations/")
    for ts in files:
        updated = work / ts.name
        if ts.read_bytes() != updated.read_bytes():
            diff = subprocess.run(["diff", "-u", str(ts), str(updated)], capture_output=True, text=True).stdout
            problems.append(f"{ts.name} is not in step with the code; run scripts/update-translations:\n{diff[:4000]}")
        for context in ET.parse(ts).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                text = message.findtext("source") or ""
                translation = message.find("translation")
                where = f"{ts.name} {name} {text!r}"
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                    problems.append(f"{where}: not translated")
                    continue
                target = translation.text or ""
                if not target.strip():
                    problems.append(f"{where}: empty translation")
                elif placeholders(target) != placeholders(text):
                    problems.append(f"{where}: placeholders differ in {target!r}")
                elif ends(target) != ends(text):
                    problems.append(f"{where}: blanks at the ends differ in {target!r}")
    for problem in problems:
        print(problem)
    print(f"{len(files)} translation file(s) checked, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
