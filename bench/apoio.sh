# Shared by the side-by-side benchmark scripts; sourced, never run on its own.
# Sets bench_root (the repository) and offers: clock and medians, a work folder removed on exit
# with the loop device and mount made in it, and velmora-headless as a coprocess.

bench_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", b - a }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

need_root() {  # $1: what root is needed for
  [[ $(id -u) -eq 0 ]] || { echo "needs root ($1)" >&2; exit 2; }
}

# work: a fresh folder below $1 (its name begins with $2). Everything the run makes lives in it,
# so one trap undoes it all, also when a round fails half-way.
work= dev= mnt=
make_work() {
  work=$(mktemp -d -p "$1" "$2-XXXXXX")
  trap remove_work EXIT
}
remove_work() {
  if [[ -n $mnt ]] && mountpoint -q "$mnt" 2>/dev/null; then umount "$mnt" || true; fi
  if [[ -n $dev ]]; then losetup -d "$dev" 2>/dev/null || true; fi
  rm -rf "$work"
}

# image: a new file of $1 MiB in the work folder, allocated up front, so no side pays for
# growing a sparse file. dev: a loop device over it; arguments go to losetup.
image=
new_image() {
  image=$work/image
  fallocate -l "$(($1 * 1048576))" "$image"
}
attach_image() {
  dev=$(losetup --find --show "$@" "$image")
}

# velmora-headless: $VELMORA_HEADLESS, else the release build's.
headless=${VELMORA_HEADLESS:-$bench_root/build/app/velmora-headless}
need_headless() {
  [[ -x $headless ]] || { echo "velmora-headless not built; set VELMORA_HEADLESS" >&2; exit 2; }
}

# The driver runs as coprocess DRIVER with its data in the work folder; arguments go to it.
start_headless() {
  coproc DRIVER { APPDATA="$work/dados" "$headless" "$@"; }
}
send() { printf '%s\n' "$1" >&"${DRIVER[1]}"; }
# Requests run as they arrive: a request that needs an earlier one's result waits for it here.
settle() {  # reads the driver's lines until request $1 settles; prints that line
  local line
  while IFS= read -r line <&"${DRIVER[0]}"; do
    [[ $line == *"\"event\""* ]] && continue
    [[ $line =~ \"id\":\ *$1[,}] ]] && { printf '%s\n' "$line"; return 0; }
  done
  return 1
}
stop_headless() {
  eval "exec ${DRIVER[1]}>&-"
  wait "$DRIVER_PID" || true
}
