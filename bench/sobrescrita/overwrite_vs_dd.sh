#!/usr/bin/env bash
# overwrite_file (one random pass, no read-back) beside
#   dd if=/dev/zero of=F bs=1M conv=notrunc oflag=dsync
# and beside `shred -n 1` (one random pass, no removal)
# on the same file of the same file system, alternating, and the ratio of their speeds
# (above 1: overwrite_file is faster): once for the whole call, once for its pass alone
# (without the final truncation, which dd does not do and which costs discards on a file
# system mounted with "discard").
#
# usage: overwrite_vs_dd.sh [SIZE_MIB] [FOLDER] [RUNS]
#   SIZE_MIB  file size, default 1024 (or $VELMORA_BENCH_MIB); small runs: 16
#   FOLDER    where the file is made, default /var/tmp (or $VELMORA_BENCH_DIR)
#   RUNS      rounds, default 3; medians are compared
# The driver is looked up in $VELMORA_BENCH_DRIVER, else in the usual build trees.
set -euo pipefail

size_mib=${1:-${VELMORA_BENCH_MIB:-1024}}
folder=${2:-${VELMORA_BENCH_DIR:-/var/tmp}}
runs=${3:-3}
source "$(dirname "$0")/../apoio.sh"
driver=${VELMORA_BENCH_DRIVER:-}
if [[ -z $driver ]]; then
  for tree in build build-sobrescrita; do
    candidate=$bench_root/$tree/bench/sobrescrita/bench_sobrescrita_arquivo
    if [[ -x $candidate ]]; then driver=$candidate; break; fi
  done
fi
[[ -x ${driver:-} ]] || { echo "driver not built (bench_sobrescrita_arquivo); set VELMORA_BENCH_DRIVER" >&2; exit 2; }

file=$(mktemp -p "$folder" velmora-bench-XXXXXX)
trap 'rm -f "$file"' EXIT

# Both contenders overwrite a file whose blocks are written and on disk, as an erased file's are.
prepare() {
  dd if=/dev/zero of="$file" bs=1M count="$size_mib" conv=fsync status=none
}

echo "file: $file ($size_mib MiB, $(df -T "$folder" | awk 'NR == 2 { print $2 }')), $runs rounds"
ours=() passes=() theirs=() shreds=()
for ((r = 1; r <= runs; r++)); do
  prepare
  t0=$(now); read -r _ pass < <("$driver" "$file"); t1=$(now)
  ours+=("$(elapsed "$t0" "$t1")")
  passes+=("$pass")
  prepare
  t0=$(now); dd if=/dev/zero of="$file" bs=1M count="$size_mib" conv=notrunc oflag=dsync status=none; t1=$(now)
  theirs+=("$(elapsed "$t0" "$t1")")
  prepare
  t0=$(now); shred -n 1 "$file"; t1=$(now)
  shreds+=("$(elapsed "$t0" "$t1")")
  echo "round $r: overwrite_file ${ours[-1]} s (pass ${passes[-1]} s), dd ${theirs[-1]} s, shred -n 1 ${shreds[-1]} s"
done

mo=$(median "${ours[@]}")
mp=$(median "${passes[@]}")
md=$(median "${theirs[@]}")
ms=$(median "${shreds[@]}")
awk -v mib="$size_mib" -v o="$mo" -v p="$mp" -v d="$md" -v s="$ms" 'BEGIN {
  printf "overwrite_file        %8.3f s  %8.1f MB/s\n", o, mib * 1.048576 / o
  printf "  its pass alone      %8.3f s  %8.1f MB/s\n", p, mib * 1.048576 / p
  printf "dd oflag=dsync        %8.3f s  %8.1f MB/s\n", d, mib * 1.048576 / d
  printf "shred -n 1            %8.3f s  %8.1f MB/s\n", s, mib * 1.048576 / s
  printf "ratio, whole call / dd: %.3f\n", d / o
  printf "ratio, pass alone / dd: %.3f\n", d / p
  printf "ratio, whole call / shred -n 1: %.3f (above 1: faster than shred)\n", s / o
}'
