# Thin wrapper over the CMake presets; the build logic lives in CMakeLists.txt.
.PHONY: all bootstrap build run test test-linux test-windows windows package bench bench-windows fuzz format clean

all: build

bootstrap:
	@scripts/bootstrap

build: bootstrap
	cmake --preset release
	cmake --build --preset release

run: build
	scripts/run-lexon build/release/lexon

# The Linux suite, then the same tests built for Windows and run under Wine.
test: test-linux test-windows

test-linux: bootstrap
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The Windows program's test compares its settings files with those of the Linux
# build's program, when there is one.
test-windows: bootstrap
	scripts/windows-qt
	cmake --preset windows-test -DLEXON_LINUX_PROGRAM=$(wildcard $(CURDIR)/build/asan/lexon)
	cmake --build --preset windows-test
	ctest --preset windows-test

# What Windows users download: build/windows/lexon-<version>-win64.zip and
# build/windows/lexon-<version>-setup.exe.
windows: bootstrap
	scripts/windows-qt
	cmake --preset windows
	cmake --build --preset windows --target windows_package

# A Debian package of the release build, in build/release/, checked as Debian checks
# its packages.
package: build
	cd build/release && cpack -G DEB
	lintian --fail-on error,warning build/release/lexon_*.deb

bench: build
	scripts/run-benchmarks build/release

# The look-up and the start-up built for Windows and run under Wine, each right after
# the Linux release build's own, on one test dictd; then the medians side by side.
bench-windows: build
	scripts/windows-qt
	scripts/windows-benchmark
	cmake --preset windows-bench
	cmake --build --preset windows-bench --target bench_lookup_qt bench_start_qt
	scripts/run-windows-benchmarks build/windows-bench build/release

fuzz:
	@scripts/bootstrap fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
