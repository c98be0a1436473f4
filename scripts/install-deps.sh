#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Zenvara needs on Debian 12.
set -euo pipefail
packages=(
    build-essential cmake pkg-config libgl-dev zlib1g-dev libfontconfig-dev
    qt6-base-dev qt6-svg-dev libqt6svg6 libxcb1-dev libx11-dev libxcb-shape0-dev qt6-translations-l10n
    libqt6sql6-sqlite
    fonts-dejavu-core
    xvfb xauth x11-utils xdotool openbox imagemagick xcompmgr
    pulseaudio pulseaudio-utils sox libpulse-dev
    libbenchmark-dev
    dpkg-dev file desktop-file-utils appstream lintian
    at-spi2-core python3-pyatspi dbus-daemon orca
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
