"""rollback.py <root> <release date, YYYY-MM-DD>: makes a Debian root look, to dpkg and apt, as if it
had never been updated since the release of that date: in dpkg's status each installed package's
version goes back to the one its Debian changelog names last on or before that date, and every
dependency, break or conflict on a package so rolled back that asked for a version between the two
asks for the old one instead (as the old packages did). Only the status changes, never a file: what
apt resolves against it is what it would resolve on a computer of that release. Prints each package
rolled back, "name new -> old"."""
import email.utils
import gzip
import os
import re
import sys
from datetime import datetime, timezone

import apt_pkg

apt_pkg.init_system()
root, date = sys.argv[1], sys.argv[2]
released = datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=timezone.utc, hour=23, minute=59)
status_path = os.path.join(root, "var/lib/dpkg/status")


def in_root(path):
    """The path of a file of the root, its links followed inside the root."""
    parts, resolved, hops = path.strip("/").split("/"), "/", 0
    while parts:
        candidate = os.path.join(resolved, parts.pop(0))
        full = root + candidate
        if os.path.islink(full):
            hops += 1
            if hops > 40:
                return None
            target = os.readlink(full)
            parts = target.strip("/").split("/") + parts
            if target.startswith("/"):
                resolved = "/"
            continue
        resolved = os.path.normpath(candidate)
    return root + resolved


def versions_by_date(package):
    """The package's changelog entries, newest first: (version, date)."""
    path = in_root(f"/usr/share/doc/{package}/changelog.Debian.gz")
    if not path or not os.path.isfile(path):
        return []
    entries, version = [], None
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        for line in f:
            header = re.match(r"^[a-z0-9][a-z0-9+.-]* \(([^)]+)\)", line)
            if header:
                version = header.group(1)
            trailer = re.match(r"^ -- .*>  (.*)$", line.rstrip("\n"))
            if trailer and version:
                try:
                    entries.append((version, email.utils.parsedate_to_datetime(trailer.group(1))))
                except (TypeError, ValueError):
                    pass
                version = None
    return entries


with open(status_path, encoding="utf-8") as f:
    stanzas = f.read().strip("\n").split("\n\n")


def field(stanza, name):
    m = re.search(rf"^{name}: (.*)$", stanza, re.M)
    return m.group(1) if m else None


old = {}  # package -> (new version, old version)
for stanza in stanzas:
    package, version = field(stanza, "Package"), field(stanza, "Version")
    if not version or "installed" not in (field(stanza, "Status") or ""):
        continue
    entries = versions_by_date(package)
    # The changelog must be this package's own line of versions (a binary of its own version
    # numbers, such as cpp of gcc-defaults, is left alone), a rebuild (+bN) counting as its source.
    source_version = re.sub(r"\+b[0-9]+$", "", version)
    if not entries or entries[0][0] != source_version:
        continue
    before = [v for v, d in entries if d <= released]
    if before and apt_pkg.version_compare(before[0], version) < 0:
        old[package] = (version, before[0])


def relation(match):
    name, op, wanted = match.group(1), match.group(3), match.group(4)
    if name in old:
        new, was = old[name]
        if apt_pkg.version_compare(wanted, was) > 0 and apt_pkg.version_compare(wanted, new) <= 0:
            wanted = was
    return f"{name}{match.group(2) or ''} ({op} {wanted})"


relation_fields = ("Depends", "Pre-Depends", "Breaks", "Conflicts", "Recommends")
pattern = re.compile(r"([a-z0-9][a-z0-9+.-]*)(:[a-z0-9]+)? \((<<|<=|=|>=|>>) ([^)]+)\)")
out = []
for stanza in stanzas:
    package = field(stanza, "Package")
    lines = []
    for line in stanza.split("\n"):
        key = line.split(":", 1)[0]
        if key == "Version" and package in old:
            line = f"Version: {old[package][1]}"
        elif key in relation_fields:
            line = f"{key}:{pattern.sub(relation, line[len(key) + 1:])}"
        lines.append(line)
    out.append("\n".join(lines))

with open(status_path + ".new", "w", encoding="utf-8") as f:
    f.write("\n\n".join(out) + "\n")
os.replace(status_path + ".new", status_path)
for package, (new, was) in sorted(old.items()):
    print(f"{package} {new} -> {was}")
