#!/usr/bin/env bash
# Erasing many small files through the real back end (velmora-headless: planejar, then apagar
# with one zero pass and no read-back) beside
#   find DIR -type f -exec shred -n0 -z -u {} +
# on an identical copy of the same tree, in the same run. Prints both times and the ratio
# (above 1: Velmora is faster).
#
# usage: apagar_vs_shred.sh [FILES] [FOLDER]
#   FILES   number of 4 KiB files, default 10000
#   FOLDER  where the trees are made, default /tmp (or $VELMORA_BENCH_DIR); not a protected place
# The driver is looked up in $VELMORA_HEADLESS, else in build/app/velmora-headless.
set -euo pipefail

files=${1:-10000}
folder=${2:-${VELMORA_BENCH_DIR:-/tmp}}
source "$(dirname "$0")/../apoio.sh"
need_headless
make_work "$folder" velmora-bench

# 100 folders of files, each file 4 KiB of random bytes, synced so both sides start from disk.
make_tree() {
  local dir=$1
  mkdir -p "$dir"
  local per=$(( (files + 99) / 100 )) made=0
  for ((d = 0; d < 100 && made < files; d++)); do
    mkdir -p "$dir/d$d"
    for ((f = 0; f < per && made < files; f++, made++)); do
      head -c 4096 /dev/urandom > "$dir/d$d/f$f"
    done
  done
  sync
}

echo "making two trees of $files files of 4 KiB in $work" >&2
make_tree "$work/velmora"
make_tree "$work/shred"

# The erase is sent only once the plan has been answered.
t0=$(now)
start_headless
send "{\"id\":1,\"cmd\":\"planejar\",\"args\":{\"caminhos\":[\"$work/velmora\"]}}"
planned=$(settle 1)
t_plan=$(now)
send "{\"id\":2,\"cmd\":\"apagar\",\"args\":{\"id\":1,\"metodo\":\"zeros\",\"conferir\":false}}"
erased=$(settle 2)
t1=$(now)
stop_headless
[[ $planned == *'"answer"'* ]] || { echo "planning failed: ${planned:0:300}" >&2; exit 1; }
[[ $erased == *'"answer"'* ]] || { echo "erase failed: ${erased:0:300}" >&2; exit 1; }
left=$( (find "$work/velmora" -type f 2>/dev/null || true) | wc -l)
# An erase that refused or failed its files measured nothing (a protected FOLDER, say).
(( left == 0 )) || { echo "the erase left $left of $files files: ${erased:0:300}" >&2; exit 1; }

t2=$(now)
find "$work/shred" -type f -exec shred -n0 -z -u {} +
t3=$(now)

awk -v p="$t_plan" -v a="$t0" -v b="$t1" -v c="$t2" -v d="$t3" -v n="$files" -v left="$left" 'BEGIN {
  ours = b - a; theirs = d - c
  printf "velmora plan alone           %8.3f s\n", p - a
  printf "velmora plan + erase         %8.3f s  (%d files, %d left)\n", ours, n, left
  printf "find -exec shred -n0 -z -u   %8.3f s\n", theirs
  printf "ratio (shred / velmora): %.3f\n", theirs / ours
}'
