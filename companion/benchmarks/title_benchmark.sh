#!/usr/bin/env bash
# Glyphpress rendering and encoding one title, against ImageMagick drawing the same
# title with the same font, size and place on the same picture and writing the PNG.
# Prints the ratio of the two; the goal is 0.05 or less.
# BUILD_DIR names the build folder (default build, built by scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}

if ! dpkg-query -W -f='${Status}' imagemagick 2>/dev/null | grep -q "install ok installed"; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q >/dev/null
  $SUDO apt-get install -y -q --no-install-recommends imagemagick >/dev/null
fi
if [ "$build" = build ]; then
  bash scripts/build.sh >/dev/null
else
  cmake --build "$build" -j"$(nproc)" --target title_benchmark >/dev/null
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$build/benchmarks/title_benchmark" --benchmark_format=json --benchmark_out="$out/title.json" >/dev/null

# The demo's style 3: "New Year" (63 pixels wide) centred on x 144 (left edge 112), top 10.
picture="$build/dist/countdown/style/Brass/shape.png"
font="$build/dist/media/RomanSerif.ttf"
runs=20
start=$(date +%s%N)
for _ in $(seq "$runs"); do
  /usr/bin/convert "$picture" -font "$font" -pointsize 15 -fill 'rgb(255,230,120)' -gravity NorthWest \
    -annotate +112+10 'New Year' -define png:compression-level=5 "PNG32:$out/convert.png"
done
end=$(date +%s%N)

python3 - "$out/title.json" "$(( (end - start) / runs ))" <<'PY'
import json, sys
run = json.load(open(sys.argv[1]))["benchmarks"][0]
ours = run["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
theirs = int(sys.argv[2])
print(f"Glyphpress {ours / 1e3:.0f} us / ImageMagick {theirs / 1e3:.0f} us = {ours / theirs:.3f} (goal <= 0.05)")
PY
