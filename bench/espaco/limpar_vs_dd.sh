#!/usr/bin/env bash
# Filling a drive's free space through the real back end (velmora-headless: limpar_espaco with
# one zero pass) beside
#   dd if=/dev/zero of=MNT/fill bs=1M; sync
# on the same freshly made ext4 file system in a loop device, alternating, in one run. The loop
# device writes straight to its image (direct I/O), as a disk writes to its medium: over the page
# cache instead, every flush of a file on it would first have to write out a second cache of the
# whole image, which a disk, whose own cache is small and always being written, does not; the cost
# would fall on the side that flushes more often (the wipe flushes each 1 GiB file; dd flushes
# once, at its sync). The wipe gives up ext4's reserved clusters for its fill; dd gets the same room (the reserve set to 0 for its rounds).
# Prints each round, the bytes each side wrote, the medians and their ratio (above 1: Velmora is
# faster) and PASS or FAIL against 0.9. Fails when the ratio is below 0.9, when
# either side wrote (almost) nothing, and when a deleted file's marker is still in the raw image
# after a last wipe.
#
# usage: limpar_vs_dd.sh [SIZE_MIB] [RUNS] [FOLDER]
#   SIZE_MIB  size of the file system, default 1024
#   RUNS      rounds, default 5, each side first in turn; medians are compared
#   FOLDER    where the image lies, default /var/tmp (or $VELMORA_BENCH_DIR)
# Needs root (loop device, mount). The driver is looked up in $VELMORA_HEADLESS, else in
# build/app/velmora-headless.
set -euo pipefail

size_mib=${1:-1024}
runs=${2:-5}
folder=${3:-${VELMORA_BENCH_DIR:-/var/tmp}}
source "$(dirname "$0")/../apoio.sh"
need_headless
need_root "to attach and mount a loop device"

make_work "$folder" velmora-bench
new_image "$size_mib"
mkfs.ext4 -q -F "$image"
attach_image --direct-io=on
[[ $(cat "/sys/block/$(basename "$dev")/loop/dio") == 1 ]] || { echo "the loop device cannot write its image directly in $folder" >&2; exit 2; }
mnt=$work/mnt
mkdir "$mnt"
mount "$dev" "$mnt"
reserve=/sys/fs/ext4/$(basename "$dev")/reserved_clusters
reserve_before=$(cat "$reserve")
echo "ext4 of $size_mib MiB on $dev (image in $folder, direct I/O), $runs rounds" >&2

field() { sed -n "s/.*\"$1\":\([0-9.e+-]*\).*/\1/p" <<<"$2"; }

start_headless
ours=() theirs=()
least=$(( size_mib * 1024 * 1024 / 2 ))  # either side must fill at least half the file system
id=0
velmora_round() {
  sync
  id=$((id + 1))
  local t0 t1 answer
  t0=$(now)
  send "{\"id\":$id,\"cmd\":\"limpar_espaco\",\"args\":{\"letra\":\"$mnt\",\"metodo\":\"zeros\"}}"
  answer=$(settle "$id")
  t1=$(now)
  [[ $answer == *'"answer"'* && $answer == *'"falha":null'* ]] || { echo "the wipe failed: ${answer:0:400}" >&2; exit 1; }
  covered=$(field coberto "$answer")
  (( covered >= least )) || { echo "the wipe wrote only $covered bytes: ${answer:0:400}" >&2; exit 1; }
  ours+=("$(elapsed "$t0" "$t1")")
}
dd_round() {
  sync
  local t0 t1
  echo 0 >"$reserve"
  t0=$(now)
  dd if=/dev/zero of="$mnt/fill" bs=1M status=none 2>/dev/null || true  # ends at a full disk
  sync
  t1=$(now)
  echo "$reserve_before" >"$reserve"
  written=$(stat -c %s "$mnt/fill")
  rm -f "$mnt/fill"
  (( written >= least )) || { echo "dd wrote only $written bytes" >&2; exit 1; }
  theirs+=("$(elapsed "$t0" "$t1")")
}
# One untimed fill first, so that both sides meet a file system whose blocks were all written.
dd_round
theirs=()
for ((r = 1; r <= runs; r++)); do
  if ((r % 2)); then velmora_round; dd_round; else dd_round; velmora_round; fi
  echo "round $r: velmora ${ours[-1]} s ($covered bytes), dd + sync ${theirs[-1]} s ($written bytes)"
done
mo=$(median "${ours[@]}")
md=$(median "${theirs[@]}")

# The work must have been done: a file deleted before a last wipe leaves no trace in the image.
marker=Velmora-bench-apagado-$RANDOM$RANDOM
mkdir "$mnt/fotos"
yes "$marker" | head -c $((size_mib * 1024 * 1024)) >"$mnt/fotos/foto" 2>/dev/null || true
sync
rm -rf "$mnt/fotos"
sync
velmora_round
stop_headless
[[ $(cat "$reserve") == "$reserve_before" ]] || { echo "the reserve was not put back" >&2; exit 1; }
umount "$mnt"
if grep -q -a -F "$marker" "$image"; then
  echo "FAILED: the image still holds $(grep -c -a -F "$marker" "$image") lines of a deleted file after the wipe" >&2
  exit 1
fi
echo "after a last wipe the image holds no trace of a deleted file"

awk -v o="$mo" -v d="$md" 'BEGIN {
  printf "limpar_espaco zeros (median)  %8.3f s\n", o
  printf "dd bs=1M + sync (median)      %8.3f s\n", d
  ok = d / o >= 0.9
  printf "ratio (dd / velmora): %.3f  %s\n", d / o, ok ? "PASS" : "FAIL"
  exit !ok
}'
