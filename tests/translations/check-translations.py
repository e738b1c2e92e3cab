#!/usr/bin/env python3
"""Both translations are complete: after lupdate over the editor's sources (on copies of the
.ts files), neither holds an unfinished, vanished or obsolete entry; both hold the same
texts; every translation keeps its source's placeholders (%1, %2 ...); and the list of texts
kept in data (translations/layout_texts.cpp) is what scripts/layout-texts makes now.
Names every fault it finds.
  check-translations.py SOURCE_FOLDER LUPDATE"""

import collections
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ("en", "zh_CN")


def entries(path):
    """{(context, source): (translation, type)} of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (translation.text or "", translation.get("type", ""))
    return found


def placeholders(text):
    return collections.Counter(re.findall(r"%\d+", text))


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    lupdate = sys.argv[2]
    faults = []
    made = subprocess.run([sys.executable, str(root / "scripts" / "layout-texts"), str(root)], check=True,
                          capture_output=True, text=True).stdout
    if made != (root / "translations" / "layout_texts.cpp").read_text(encoding="utf-8"):
        faults.append("translations/layout_texts.cpp is out of date with the layouts: run scripts/translations")
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for language in LANGUAGES:
            copy = pathlib.Path(work) / ("veltrane_%s.ts" % language)
            shutil.copy(root / "translations" / copy.name, copy)
            copies.append(copy)
        listing = pathlib.Path(work) / "layout_texts.cpp"
        listing.write_text(made, encoding="utf-8")
        subprocess.run([lupdate, "-silent", "-locations", "none", str(root / "src"), str(root / "tools" / "skingen"),
                        str(listing), "-ts",
                        *map(str, copies)], check=True, cwd=work)
        tables = {language: entries(copy) for language, copy in zip(LANGUAGES, copies)}
    for language, table in tables.items():
        for (context, source), (translation, kind) in sorted(table.items()):
            where = "%s: %s: \"%s\"" % (language, context, source)
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append("%s is %s" % (where, kind if kind != "unfinished" or translation else "missing"))
            elif not translation.strip():
                faults.append("%s has an empty translation" % where)
            elif placeholders(translation) != placeholders(source):
                faults.append("%s: the translation \"%s\" changes the placeholders" % (where, translation))
    first, second = (set(tables[language]) for language in LANGUAGES)
    for context, source in sorted(first ^ second):
        faults.append("%s: \"%s\" is in one translation only" % (context, source))
    for fault in faults:
        print(fault)
    print("%d texts in each of %s; %d faults" % (len(first), ", ".join(LANGUAGES), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
