# What the scripts share. Sourcing it moves to the root of the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

library_packages=(
    cmake g++ make pkg-config libfreetype-dev libfribidi-dev
    fonts-dejavu-core fonts-dejavu-extra fonts-ocr-b fonts-terminus-otb
)
example_packages=(libpng-dev)
test_packages=(libgtest-dev libpng-dev libdmtx-dev libzbar-dev libzxing-dev fonts-wqy-microhei)

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt-get here; going on as if these were installed: $*" >&2
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
}

# The folder that a CMake preset builds in.
build_dir() {
    if [[ $1 == release ]]; then echo build; else echo "build-$1"; fi
}

# build PRESET [CMAKE_OPTION...]: configures and builds. Warnings are errors in CI.
build() {
    cmake --preset "$@" -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}" --log-level=WARNING
    cmake --build "$(build_dir "$1")" --parallel "$(nproc)"
}

# The C and C++ files of the project.
source_files() {
    git ls-files --cached --others --exclude-standard '*.c' '*.cpp' '*.h'
}

# The names of the functions that the public header declares, sorted.
declared_functions() {
    sed -En 's/^ORVA_API [^(]* (\w+)\(.*/\1/p' include/orva.h | sort
}
