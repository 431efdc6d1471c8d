# Thin wrapper over the CMake presets; the build logic lives in CMakeLists.txt.
.PHONY: all bootstrap build run test package bench fuzz format clean

all: build

bootstrap:
	@scripts/bootstrap

build: bootstrap
	cmake --preset release
	cmake --build --preset release

run: build
	scripts/run-lexon build/release/lexon

test: bootstrap
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# A Debian package of the release build, in build/release/, checked as Debian checks
# its packages.
package: build
	cd build/release && cpack -G DEB
	lintian --fail-on error,warning build/release/lexon_*.deb

bench: build
	scripts/run-benchmarks build/release

fuzz:
	@scripts/bootstrap fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
