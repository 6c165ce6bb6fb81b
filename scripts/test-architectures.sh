#!/usr/bin/env bash
# Builds and tests the converter for processors other than this machine's
# own, where floating point could round otherwise: x86-64 with fused
# multiply-add (where the processor has it), i386, arm64 and armhf, and checks
# their Debian packages. It adds the i386, arm64 and armhf architectures to
# dpkg for their libraries, which is why scripts/test.sh does not run it.
# Ends with "N passed, M failed" over its steps and fails if any step did.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh architectures || exit 1
# A C library upgraded for multiarch regenerates the locales from its list.
scripts/ensure-locale.sh || exit 1

jobs=$(nproc)
source scripts/steps.sh

configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@" >/dev/null &&
        cmake --build "$dir" --parallel "$jobs"
}
run_tests() {
    local dir=$1
    shift
    (cd "$dir" && ctest --output-on-failure --no-tests=error --timeout 300 "$@")
}

# Debian package of a cross build, checked, and left in the build directory.
package() {
    local dir=$1 arch=$2
    rm -f "$dir"/velmora-units-converter_*.deb
    (cd "$dir" && cpack -G DEB >/dev/null) &&
        tests/packaging/check_deb.sh "$dir"/velmora-units-converter_*_"$arch".deb "$arch"
}

# The i386 package's own files, unpacked, pass the end-to-end check.
unpacked_end_to_end() {
    local scratch status
    scratch=$(mktemp -d)
    dpkg -x build-i386/velmora-units-converter_*_i386.deb "$scratch"
    CONVERTER_BINARY="$scratch/usr/bin/velmora-units-converter" LC_ALL=C.UTF-8 \
        tests/session/own_session.sh $i386_emulator build-i386/bin/gui_tests --gtest_filter='*EndToEnd*'
    status=$?
    rm -rf "$scratch"
    return $status
}

if grep -qw fma /proc/cpuinfo; then
    step "x86-64 with FMA: build" \
        configure_and_build build-fma -DCMAKE_CXX_FLAGS=-march=x86-64-v3
    step "x86-64 with FMA: logic and window tests" \
        run_tests build-fma -R '^(logic_tests|gui_tests|gui_tests_decimal_comma)$'
else
    echo "=== x86-64 with FMA: skipped, this processor has no FMA"
fi

# x86-64 kernels run i386 programs unless built without IA-32 emulation;
# then qemu-i386 runs them (it emulates the x87 and SSE2 in full).
i386_emulator=
echo 'int main(void) { return 0; }' | i686-linux-gnu-gcc -x c - -o /tmp/i386-probe.$$ &&
    /tmp/i386-probe.$$ 2>/dev/null || i386_emulator=$(command -v qemu-i386)
rm -f /tmp/i386-probe.$$
echo "i386 programs run ${i386_emulator:+under }${i386_emulator:-natively}"

step "i386: build" \
    configure_and_build build-i386 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-linux-gnu.cmake \
                        -DCMAKE_CROSSCOMPILING_EMULATOR="$i386_emulator"
step "i386: logic, window, decimal comma and end-to-end tests" run_tests build-i386
step "i386: Debian package" package build-i386 i386
step "i386: the package's files, end to end" unpacked_end_to_end

step "arm64: build" \
    configure_and_build build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
step "arm64: logic, window, decimal comma and end-to-end tests under qemu-aarch64" \
    run_tests build-arm64
step "arm64: Debian package" package build-arm64 arm64

step "armhf: build" \
    configure_and_build build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake
step "armhf: logic, window, decimal comma and end-to-end tests under qemu-arm" \
    run_tests build-armhf
step "armhf: Debian package" package build-armhf armhf

steps_summary
