#!/usr/bin/env bash
# Installs what building, running and testing Velmora needs on Debian 12: Debian packages by
# name, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libicu-dev libssl-dev libbrotli-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  util-linux fdisk e2fsprogs dosfstools exfatprogs exfat-fuse btrfs-progs xfsprogs python3 xdg-utils pkexec
  chromium fonts-noto-cjk
  libwebkit2gtk-4.1-dev libgtk-3-dev webkit2gtk-driver xvfb openbox dbus xdotool x11-utils imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The page is built with Node.js (20.19 or newer) and npm. Debian 12's own nodejs is older: where
# no suitable Node.js is on the machine, say so plainly rather than fail later in the page build.
if ! command -v node >/dev/null 2>&1; then
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends nodejs npm || true
fi
node_ok=$(node -e 'const [a,b]=process.versions.node.split(".").map(Number);console.log(a>20||(a===20&&b>=19)?1:0)' 2>/dev/null || echo 0)
if [ "$node_ok" != 1 ]; then
  echo "Velmora's page needs Node.js 20.19 or newer with npm (found: $(node --version 2>/dev/null || echo none))." >&2
  exit 1
fi
