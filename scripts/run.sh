#!/usr/bin/env bash
# Installs what is missing, builds and starts Velmora. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install.sh
bash scripts/build.sh release
exec ./build/app/velmora "$@"
