# What play, test and bench share: the packages we need, and the build.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# How many compilers, tests and formatters run at once: one per core, unless QUORVANE_JOBS says fewer.
JOBS=${QUORVANE_JOBS:-$(nproc)}

PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config clang-format ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-wqy-microhei
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libbox2d-dev libopenal-dev libsndfile1-dev liblua5.4-dev libcurl4-openssl-dev
  nlohmann-json3-dev libpugixml-dev libfmt-dev libglm-dev libboost-dev libsodium-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
)

install_missing_packages() {
  local package missing=() as_root=()
  for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "That needs root: run this as root, or install sudo" >&2; return 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "$JOBS" ${1:+--target "$@"}
}
