# Shared by the scripts beside this file, which source it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The web engine's sandbox refuses to start as root.
if [[ $(id -u) -eq 0 ]]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

# build PRESET [TARGET...]: configures the preset and builds the targets, or everything.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target} "$@"
}

# Lets the programs of the test build run under the sanitizers with no display.
use_test_environment() {
    export QT_QPA_PLATFORM=offscreen
    export LC_ALL=C.UTF-8
    # The web engine frees some of its blocks with another size than it allocated.
    export ASAN_OPTIONS=new_delete_type_mismatch=0:detect_stack_use_after_return=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/support/leaks.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1
}

# with_demo_server COMMAND [ARGUMENT...]: runs the app, as COMMAND, against a demo server that ends with
# the script.
with_demo_server() {
    demo_folder=$(mktemp -d)
    build/release/bin/korvessa-demo-server --settings-out "$demo_folder/settings.ini" &
    demo_server=$!
    trap 'kill "$demo_server" 2>/dev/null || true; rm -rf "$demo_folder"' EXIT
    until [[ -e $demo_folder/settings.ini ]]; do
        kill -0 "$demo_server"
        sleep 0.05
    done
    "$@" --settings "$demo_folder/settings.ini"
}
