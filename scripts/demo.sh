#!/usr/bin/env bash
# Installs the dependencies, builds the program folder, dates the demo items from
# now and starts the main job in build/dist.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
./build/bin/make_demo build/dist
if [ -x build/dist/Glyphpress ]; then
  exec build/dist/Glyphpress
fi
exec build/dist/Tockward
