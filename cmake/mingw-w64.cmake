# Builds for 64-bit Windows with Debian's mingw-w64 (the POSIX threads flavour, which
# std::thread and std::mutex need) and the Qt built for it in /opt/qt-6.4.2-mingw64
# (scripts/windows-qt).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(LEXON_WINDOWS_QT /opt/qt-6.4.2-mingw64)
# Google Benchmark for the Windows benchmarks (scripts/windows-benchmark).
set(LEXON_WINDOWS_BENCHMARK /opt/benchmark-mingw64)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${LEXON_WINDOWS_QT} ${LEXON_WINDOWS_BENCHMARK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# moc, rcc and uic are the host's own Qt of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# Test programs run under Wine, in a private prefix of the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
