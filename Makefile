# The two set-up commands: `make play` and `make test`. Both install what is missing first.
.PHONY: play test bench bench-walkthrough deps build-release build-asan build-tsan clean

deps:
	@./scripts/install-deps

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

play: build-release
	@./build/release/paleharbor play

# The online tests under ThreadSanitizer: only they are built in that preset.
build-tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan

test: build-asan build-tsan
	@ctest --preset asan
	@ctest --preset tsan

bench: build-release
	@./build/release/paleharbor_bench

bench-walkthrough: build-release
	@./scripts/bench-walkthrough

clean:
	rm -rf build
