#!/usr/bin/env bash
# The plan of a big tree through the real back end (velmora-headless: `planejar` to its whole
# answer) beside `du -s` of the same tree, in the same run, warm and cold (caches dropped before
# each cold run), with the driver's peak memory. Runs alternate which side goes first; the
# medians are compared.
#
# usage: planejar_vs_du.sh [FILES] [ROUNDS] [FOLDER]
#   FILES   empty files to plan, 100 per folder, ten folders to a group; default 1000000
#   ROUNDS  paired runs per cache state, default 5
#   FOLDER  where the tree is made, default /var/tmp (or $VELMORA_BENCH_DIR)
# Targets: the plan no slower than du, warm and cold, and the driver's peak under 250 MiB.
# Exits 1 (FAIL) when a target is missed or the plan does not list every file.
set -euo pipefail

files=${1:-1000000}
rounds=${2:-5}
folder=${3:-${VELMORA_BENCH_DIR:-/var/tmp}}
peak_limit_kib=$((250 * 1024))
source "$(dirname "$0")/../apoio.sh"
need_root "dropping the page cache for the cold runs"
need_headless
make_work "$folder" velmora-planejar
trap 'exit 130' INT TERM HUP  # the EXIT trap removes the tree

tree=$work/tree
echo "making $files files in $tree (load: $(cut -d' ' -f1-3 /proc/loadavg))" >&2
python3 - "$tree" "$files" <<'EOF'
import os, sys
tree, files = sys.argv[1], int(sys.argv[2])
for i in range(0, files, 100):
    folder = f"{tree}/g{i // 1000}/d{i // 100 % 10}"
    os.makedirs(folder, exist_ok=True)
    for f in range(min(100, files - i)):
        os.close(os.open(f"{folder}/f{f}", os.O_CREAT | os.O_WRONLY, 0o644))
EOF
sync

request="{\"id\":1,\"cmd\":\"planejar\",\"args\":{\"caminhos\":[\"$tree\"]}}"
answer=$work/answer

# Each run prints "seconds peak-KiB". The driver reads the one request, answers it, and ends
# once the answer is written: its whole life is the plan.
run_plan() {
  printf '%s\n' "$request" | APPDATA="$work/dados" /usr/bin/time -f '%e %M' -o "$work/time" "$headless" > "$answer"
  cat "$work/time"
}
run_du() {
  /usr/bin/time -f '%e %M' -o "$work/time" du -s "$tree" > /dev/null
  cat "$work/time"
}
# The answer must plan every file, refuse nothing, and be one whole line.
check_answer() {
  python3 - "$answer" "$files" <<'EOF'
import json, sys
line = open(sys.argv[1], 'rb').read().decode()
reply = json.loads(line)
plan = reply.get("answer", {}).get("plano")
if plan is None:
    sys.exit(f"no plan in the answer: {line[:300]}")
want = int(sys.argv[2])
if len(plan["itens"]) != want or plan["recusados"]:
    sys.exit(f"the plan lists {len(plan['itens'])} of {want} files and {len(plan['recusados'])} refusals: "
             f"{plan['recusados'][:3]}")
EOF
}
drop_caches() { sync; echo 3 > /proc/sys/vm/drop_caches; }

plan_warm=() du_warm=() plan_cold=() du_cold=() peaks=()
run_pair() {  # $1: warm|cold, $2: round
  local first=plan second=du p d
  (( $2 % 2 == 1 )) && first=du second=plan
  for side in $first $second; do
    [[ $1 == cold ]] && drop_caches
    if [[ $side == plan ]]; then
      p=$(run_plan)
      check_answer || { echo "FAIL: the plan does not list every file" >&2; exit 1; }
    else
      d=$(run_du)
    fi
  done
  if [[ $1 == warm ]]; then plan_warm+=("${p% *}"); du_warm+=("${d% *}")
  else plan_cold+=("${p% *}"); du_cold+=("${d% *}"); fi
  peaks+=("${p#* }")
}

run_plan > /dev/null; check_answer || { echo "FAIL: the plan does not list every file" >&2; exit 1; }
run_du > /dev/null
for ((r = 0; r < rounds; r++)); do run_pair warm "$r"; done
for ((r = 0; r < rounds; r++)); do run_pair cold "$r"; done

pw=$(median "${plan_warm[@]}") dw=$(median "${du_warm[@]}")
pc=$(median "${plan_cold[@]}") dc=$(median "${du_cold[@]}")
peak=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
echo "files $files, $rounds paired rounds per cache state, load after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v pw="$pw" -v dw="$dw" -v pc="$pc" -v dc="$dc" -v peak="$peak" -v limit="$peak_limit_kib" 'BEGIN {
  fail = 0
  printf "warm: planejar %7.2f s   du -s %7.2f s   ratio %.2f  %s\n", pw, dw, pw / dw, pw <= dw ? "PASS" : "FAIL"
  printf "cold: planejar %7.2f s   du -s %7.2f s   ratio %.2f  %s\n", pc, dc, pc / dc, pc <= dc ? "PASS" : "FAIL"
  printf "driver peak memory %.0f MiB (limit %d MiB)  %s\n", peak / 1024, limit / 1024, peak < limit ? "PASS" : "FAIL"
  exit (pw > dw || pc > dc || peak >= limit)
}'
