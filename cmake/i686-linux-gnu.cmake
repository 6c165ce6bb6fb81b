# Cross build for 32-bit x86 (Debian i386) with Debian's cross compiler and
# the i386 multiarch packages. An x86-64 kernel with IA-32 emulation runs the
# result natively; elsewhere pass -DCMAKE_CROSSCOMPILING_EMULATOR=qemu-i386.
#   cmake -S . -B build-i386 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER   i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

set(wxWidgets_CONFIG_EXECUTABLE /usr/lib/i386-linux-gnu/wx/config/gtk3-unicode-3.2)
# GTK's own flags, for the accessibility code, from the i386 .pc files.
set(PKG_CONFIG_EXECUTABLE /usr/bin/i686-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for i386")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)
