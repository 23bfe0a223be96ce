"""The time that each group of tests took in a ctest run, printed by ./test after ctest's summary:

    times.py JUNIT_XML TESTS_JSON

JUNIT_XML is what `ctest --output-junit` wrote, TESTS_JSON what `ctest --show-only=json-v1` prints
(the tests' labels). A group's time is the sum of its tests' own times; ctest runs tests side by
side, except the end-to-end ones and the real-X soaks, which run one at a time."""
import json
import sys
import xml.etree.ElementTree as ET

# Each group by what tells its tests, the first that fits.
GROUPS = [
    ("packaging", lambda name, labels: "packaging" in labels),
    ("bench", lambda name, labels: "bench" in labels),
    ("style", lambda name, labels: "style" in labels),
    ("AT-SPI and Orca", lambda name, labels: name.endswith(("_atspi", "_orca"))),
    ("soak", lambda name, labels: bool({"soak", "soak-quick"} & labels)),
    ("end-to-end", lambda name, labels: "e2e" in labels),
    ("program (offscreen)", lambda name, labels: True),
]

ORDER = ["program (offscreen)", "end-to-end", "AT-SPI and Orca", "soak", "packaging", "bench", "style"]


def labels_of(path):
    with open(path, encoding="utf-8") as f:
        tests = json.load(f).get("tests", [])
    found = {}
    for t in tests:
        labels = set()
        for p in t.get("properties", []):
            if p.get("name") == "LABELS":
                labels = set(p.get("value", []))
        found[t["name"]] = labels
    return found


def main():
    junit, tests_json = sys.argv[1], sys.argv[2]
    labels = labels_of(tests_json)
    total = {g: 0.0 for g, _ in GROUPS}
    longest = {}
    for case in ET.parse(junit).getroot().iter("testcase"):
        name = case.get("name")
        seconds = float(case.get("time") or 0)
        group = next(g for g, fits in GROUPS if fits(name, labels.get(name, set())))
        total[group] += seconds
        if group not in longest or seconds > longest[group][1]:
            longest[group] = (name, seconds)
    print("Time by group (the sum of its tests' own times):")
    for group in ORDER:
        if group in longest:
            name, seconds = longest[group]
            print("  %-20s %7.1f s   the longest: %s, %.1f s" % (group, total[group], name, seconds))


if __name__ == "__main__":
    main()
