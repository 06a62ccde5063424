#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo store need,
# and the German locale the report format is tested against. Idempotent:
# what is present already is left alone. Runs as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-svg-dev qt6-multimedia-dev qt6-httpserver-dev libqt6svg6 libqt6multimedia6
  qt6-translations-l10n
  qcoro-qt6-dev libplist-dev libpoppler-qt6-dev libicu-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # Debian 12 gives clang-format 14; scripts/check-format.sh runs it.
  clang-format
  fonts-inter fonts-material-design-icons-iconfont fonts-noto-color-emoji
  fonts-wqy-microhei
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  locales
  xvfb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
else
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  echo "setup: generating the de_DE.UTF-8 locale"
  if ! grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen
fi
