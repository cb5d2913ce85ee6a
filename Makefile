# The two set-up commands of the README. Both prepare the machine and the build first.
BUILD := build

.PHONY: run test hazirla

hazirla:
	./scripts/bootstrap
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

run: hazirla
	./$(BUILD)/zerdo-arsiv --self-test

test: hazirla
	cd $(BUILD) && ctest --output-on-failure --timeout 600 -j2
	./$(BUILD)/zerdo-arsiv --self-test
