#!/usr/bin/env bash
# A whole-disk erase through the real back end (velmora-headless --disco-de-teste: apagar_disco
# with one zero pass and the whole read-back) beside
#   dd if=/dev/zero of=DEV bs=1M oflag=direct,dsync  +  dd if=DEV of=/dev/null bs=1M iflag=direct
# on the same loop device (attached with --direct-io=on), in the same run, alternating which
# goes first. Prints both times per round and the median ratio dd / velmora (1.0 = as fast as
# dd; 0.9 or more is expected). Fails when the erase did not write and read back the disk.
#
# usage: sudo apagar_disco_vs_dd.sh [SIZE_MIB] [ROUNDS] [FOLDER]
#   SIZE_MIB  size of the image, default 1024
#   ROUNDS    default 3
#   FOLDER    where the image is made, default /var/tmp (not a tmpfs: direct I/O needs a disk)
# The driver is looked up in $VELMORA_HEADLESS, else in build/app/velmora-headless.
set -euo pipefail

mib=${1:-1024}
rounds=${2:-3}
folder=${3:-/var/tmp}
source "$(dirname "$0")/../apoio.sh"
need_headless
need_root "loop devices, whole-disk erase"

make_work "$folder" velmora-bench-disco
bytes=$((mib * 1048576))
new_image "$mib"
attach_image --direct-io=on
[[ $(cat "/sys/block/${dev#/dev/}/loop/dio") == 1 ]] ||
  echo "warning: $dev has no direct I/O; figures measure the page cache" >&2

# Marks the first, a middle and the last MiB with 0xFF, so a run that wrote nothing shows.
mark() {
  for at in 0 $((mib / 2)) $((mib - 1)); do
    head -c 1048576 /dev/zero | tr '\0' '\377' | dd of="$dev" bs=1M seek="$at" count=1 iflag=fullblock oflag=direct,dsync status=none
  done
}
marks_erased() {
  for at in 0 $((mib / 2)) $((mib - 1)); do
    cmp -s -n 1048576 <(dd if="$dev" bs=1M skip="$at" count=1 iflag=direct status=none) /dev/zero || return 1
  done
}

dd_seconds() {
  local t0 t1
  t0=$(now)
  dd if=/dev/zero of="$dev" bs=1M count="$mib" oflag=direct,dsync status=none
  dd if="$dev" of=/dev/null bs=1M count="$mib" iflag=direct status=none
  t1=$(now)
  elapsed "$t0" "$t1"
}

velmora_seconds() {
  local listing id t0 t1 erased
  start_headless --disco-de-teste "$dev"
  send '{"id":1,"cmd":"ver_discos"}'
  listing=$(settle 1)
  # The test disk is number 0; its identity as the list gives it.
  id=$(sed -n 's/.*"numero":0,"id":"\([0-9a-f]*\)".*/\1/p' <<<"$listing")
  [[ -n $id ]] || { echo "the test disk is not listed: ${listing:0:300}" >&2; exit 1; }
  t0=$(now)
  send "{\"id\":2,\"cmd\":\"apagar_disco\",\"args\":{\"numero\":0,\"id\":\"$id\",\"metodo\":\"zeros\",\"conferencia\":\"completa\",\"prepararDepois\":false}}"
  erased=$(settle 2)
  t1=$(now)
  stop_headless
  [[ $erased == *"\"conferidos\":$bytes,\"divergencias\":0,\"erros_de_leitura\":0"* ]] ||
    { echo "the erase did not write and read back the whole disk: ${erased:0:400}" >&2; exit 1; }
  elapsed "$t0" "$t1"
}

ratios=()
for ((r = 1; r <= rounds; r++)); do
  mark
  if ((r % 2)); then
    theirs=$(dd_seconds)
    mark
    ours=$(velmora_seconds)
  else
    ours=$(velmora_seconds)
    marks_erased || { echo "round $r: the marks survived the erase" >&2; exit 1; }
    theirs=$(dd_seconds)
  fi
  marks_erased || { echo "round $r: the marks survived" >&2; exit 1; }
  ratio=$(awk -v a="$theirs" -v b="$ours" 'BEGIN {print a / b}')
  ratios+=("$ratio")
  printf 'round %d: dd write+read %7.3f s, apagar_disco %7.3f s, ratio %.3f\n' "$r" "$theirs" "$ours" "$ratio"
done
printf 'apagar_disco: %d MiB on %s, median ratio dd/velmora = %.3f (0.9 or more expected)\n' "$mib" "$dev" "$(median "${ratios[@]}")"
