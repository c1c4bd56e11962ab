#!/usr/bin/env bash
# Installs what the build needs, from Debian's packages, when it is missing: with --sanitize
# also clang with its sanitizer and libFuzzer runtimes and the symbolizer that names the frames of
# a sanitizer report (llvm), for the sanitizer build.
set -euo pipefail
packages=(g++ cmake ninja-build make pkg-config nlohmann-json3-dev libzip-dev libgtest-dev libgmock-dev libbenchmark-dev)
if [ "${1:-}" = "--sanitize" ]; then
  packages+=(clang libclang-rt-dev llvm)
fi
need=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done
if [ ${#need[@]} -eq 0 ]; then exit 0; fi
echo "installing: ${need[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get install -y --no-install-recommends "${need[@]}" || {
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${need[@]}"
}
