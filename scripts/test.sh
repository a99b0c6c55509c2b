#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the release build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install.sh

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

bash scripts/build.sh release
bash scripts/build.sh asan

status=0
echo "== tests (release) =="
ctest --test-dir build --output-on-failure -j "$jobs" || status=1
echo "== tests (address and undefined-behaviour sanitizers) =="
ctest --test-dir build-asan --output-on-failure -j "$jobs" || status=1
echo "== the page =="
bash scripts/ui.sh || status=1
exit $status
