# Shared by the scripts beside it, which then run from the root of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages [PACKAGE...] installs what this machine lacks of these and of packages.txt.
install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt) "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing missing packages${as_root:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...] builds the targets, or everything, and sets build_dir. CMAKE_BUILD_PARALLEL_LEVEL, when set,
# caps the jobs.
build() {
    local preset=$1
    shift
    build_dir=build/$preset
    [[ $preset != release ]] || build_dir=build
    [[ -f $build_dir/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}
