# Cross build for 32-bit ARM with hardware floating point (Debian armhf, as
# the 32-bit Raspberry Pi systems run) with Debian's cross compiler and the
# armhf multiarch packages; tests run under qemu-arm.
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)

set(CMAKE_C_COMPILER   arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(wxWidgets_CONFIG_EXECUTABLE /usr/lib/arm-linux-gnueabihf/wx/config/gtk3-unicode-3.2)
# GTK's own flags, for the accessibility code, from the armhf .pc files.
set(PKG_CONFIG_EXECUTABLE /usr/bin/arm-linux-gnueabihf-pkg-config CACHE FILEPATH "pkg-config for armhf")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)
