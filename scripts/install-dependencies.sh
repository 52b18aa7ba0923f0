#!/usr/bin/env bash
# Installs, from Debian's packages, every build and test dependency that is missing.
# Packages already present are left alone, so a prepared machine installs nothing.
#   scripts/install-dependencies.sh [--fuzz]
# --fuzz adds what the fuzz build needs (scripts/fuzz.sh): clang and its runtime libraries,
# libFuzzer's among them. The test and run commands never need them.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libtomcrypt-dev libtommath-dev
  librapidxml-dev
  liblzma-dev
  libfreetype-dev fonts-dejavu-core
  libvorbis-dev
  libopenal-dev libmpg123-dev libmp3lame-dev
  libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

# One query for all of them: the run command asks on every start.
installed="$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)"
missing=()
for package in "${packages[@]}"; do
  if [[ $'\n'"$installed"$'\n' != *$'\n'"$package install ok installed"$'\n'* ]]; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
