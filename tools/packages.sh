#!/usr/bin/env bash
# Installs the Debian packages the build needs (skips the install when they are all present).
set -euo pipefail
PACKAGES=(cmake g++ pkg-config ccache libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev
    libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core libbox2d-dev libglm-dev nlohmann-json3-dev
    libcurl4-openssl-dev libssl-dev zlib1g-dev libstb-dev libcpp-httplib-dev libgl-dev libegl-dev
    libgl1-mesa-dri openssl xdg-utils ca-certificates)
missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
