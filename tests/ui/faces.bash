#!/usr/bin/env bash
# ui_faces: ui/look/faces.txt holds true on this machine, line by line. Each "face | family | package":
# the package is installed (tools/setup installs every package of the list) and holds a font of that
# family, as fontconfig reads the package's own files; each face but "*" has a substitute, and "*"
# comes last. The build makes ui's table and the packages' font dependencies from the same lines.
set -uo pipefail
faces=${1:?usage: faces.bash ui/look/faces.txt}
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

declare -A families_of # a package's families, as fc-scan reads them, one a line
lines=0 last=""
while IFS='|' read -r face family package; do
  face=$(xargs <<<"$face") family=$(xargs <<<"$family") package=$(xargs <<<"$package")
  lines=$((lines + 1))
  if [ -z "$face" ] || [ -z "$family" ] || [ -z "$package" ]; then
    fail "not 'face | family | package': $face|$family|$package"
    continue
  fi
  [ "$last" = "*" ] && [ "$face" != "*" ] && fail "$face comes after the last resort '*'"
  last=$face
  if [ -z "${families_of[$package]+set}" ]; then
    if ! files=$(dpkg -L "$package" 2>/dev/null); then
      fail "$package (for $face: $family) is not installed"
      families_of[$package]=""
      continue
    fi
    fonts=$(grep -E '\.(ttf|otf|ttc|pfb|t1)$' <<<"$files" || true)
    # fc-scan gives a font's family names comma-separated, in each language the font names it in.
    families_of[$package]=$(xargs -r -d '\n' fc-scan --format '%{family}\n' <<<"$fonts" | tr ',' '\n' | sort -u)
  fi
  grep -qixF -- "$family" <<<"${families_of[$package]}" ||
    fail "$package holds no font of the family '$family' (for $face); it holds: $(tr '\n' ',' <<<"${families_of[$package]}")"
done < <(grep -v '^#' "$faces" | grep -v '^[[:space:]]*$')
[ "$last" = "*" ] || fail "no last resort '*' at the end"
[ "$failures" -eq 0 ] || exit 1
echo "ui/look/faces.txt: $lines lines, each family in its package"
