# The set-up commands of the README. Both prepare the machine and the build first.
BUILD := build

.PHONY: run test test-asan test-tsan ekran deb hazirla

hazirla:
	./scripts/bootstrap
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

# The application from the build folder; without a display it prints its usage and ends.
run: hazirla
	./$(BUILD)/zerdo-arsiv

test: hazirla
	cd $(BUILD) && ctest --output-on-failure --timeout 600 -j2
	./$(BUILD)/zerdo-arsiv --self-test

# The whole suite and the self-test under AddressSanitizer (leaks too) with UndefinedBehaviorSanitizer;
# the tests where our threads meet under ThreadSanitizer. Each built in a folder of its own
# (build-asan/, build-tsan/); any report fails the run.
test-asan:
	./scripts/sanitizer asan

test-tsan:
	./scripts/sanitizer tsan

# Every window in the states worth looking at, as PNG files in build/ekran/ (offscreen, Manrope).
ekran: hazirla
	cmake --build $(BUILD) --target ekran

# The Debian package, build-deb/zerdo-arsiv_VERSION_ARCH.deb, built apart with Debian's build
# flags (hardening); install it with sudo apt install ./build-deb/zerdo-arsiv_*.deb
DEB_BUILD := build-deb
deb:
	./scripts/bootstrap
	cmake -S . -B $(DEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERDO_DPKG_BAYRAKLARI=ON
	cmake --build $(DEB_BUILD) --target zerdo-arsiv zerdo-arsiv-nautilus
	cd $(DEB_BUILD) && cpack
