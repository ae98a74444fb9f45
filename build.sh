#!/usr/bin/env bash
# Installs what Corvena needs on Debian, builds it, and then either starts it on the example
# library (run) or runs every test (test). Used by the README and by CI alike.
#   bash build.sh run          build and start Corvena on examples/
#   bash build.sh test         build and run all tests
#   bash build.sh sanitize     build with AddressSanitizer and UBSan into build-sanitize/ and test
# CORVENA_JOBS sets the parallel jobs (default: every core). When CORVENA_STAGE_LOG names a file,
# each step of test and sanitize adds "start <seconds> <step>" and "end <seconds> <step>" to it,
# which CI prints as the time of each stage.
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake qtbase5-dev libqt5xml5 libqt5svg5-dev breeze-icon-theme qttools5-dev qttools5-dev-tools libqt5sql5-sqlite libxml2-utils xvfb xauth iverilog verilator opensp w3c-sgml-lib tidy ghdl ccache lld)

install_packages() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

jobs="${CORVENA_JOBS:-$(nproc)}"

# Repeated builds on one machine compile only what changed: ccache keeps its cache in the user's
# cache folder. It compiles with the paths as given: tests find their data beside their own
# source through __FILE__, which a base folder would make relative to the build folder.
compiler_cache=()
use_compiler_cache() {
    command -v ccache >/dev/null || return 0
    export CCACHE_BASEDIR=""
    compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}

build() {
    local folder=$1
    shift
    use_compiler_cache
    cmake -S . -B "$folder" "${compiler_cache[@]}" "$@"
    cmake --build "$folder" -j "$jobs"
}

build_sanitize() {
    build build-sanitize -DCORVENA_SANITIZE=ON -DCORVENA_BUILD_BENCH=OFF
}

# The standard's schema and samples, where they lie beside the project, feed the optional checks.
export_shared() {
    local shared
    shared="$(cd .. && pwd)/shared"
    if [ -f "$shared/ipxact-schema/1685-2014/index.xsd" ] && [ -z "${CORVENA_IPXACT_SCHEMA:-}" ]; then
        export CORVENA_IPXACT_SCHEMA="$shared/ipxact-schema/1685-2014/index.xsd"
    fi
    if [ -d "$shared/ipxact-samples" ] && [ -z "${CORVENA_IPXACT_SAMPLES:-}" ]; then
        export CORVENA_IPXACT_SAMPLES="$shared/ipxact-samples"
    fi
}

run_tests() {
    export_shared
    # Tests never touch the user's own settings.
    export XDG_CONFIG_HOME
    XDG_CONFIG_HOME="$(mktemp -d)"
    ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 600
}

run_sanitize_tests() {
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # Qt's own leaks are told apart by the module or function that allocated them, which the fast
    # unwinder finds; a full stack on every allocation made the main window's tests ten times
    # slower (add fast_unwind_on_malloc=0 when a leak report needs its whole stack).
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
    run_tests build-sanitize
}

# Runs the command as the named step, noting its start and end for CI.
step() {
    local name=$1
    shift
    [ -z "${CORVENA_STAGE_LOG:-}" ] || echo "start $(date +%s) $name" >>"$CORVENA_STAGE_LOG"
    "$@"
    [ -z "${CORVENA_STAGE_LOG:-}" ] || echo "end $(date +%s) $name" >>"$CORVENA_STAGE_LOG"
}

case "${1:-}" in
    run)
        install_packages
        build build
        exec mainwindow/run-corvena.sh build
        ;;
    test)
        step install install_packages
        step build build build
        step tests run_tests build
        ;;
    sanitize)
        install_packages
        step "sanitizer build" build_sanitize
        step "sanitizer tests" run_sanitize_tests
        ;;
    *)
        echo "usage: bash build.sh run|test|sanitize" >&2
        exit 2
        ;;
esac
