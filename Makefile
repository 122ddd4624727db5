# The two set-up commands: `make play` and `make test`. Both install what is missing first.
.PHONY: play test fuzz bench bench-walkthrough bench-explore deps build-release build-asan build-tsan clean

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
	@ctest --preset asan -j $$(nproc)
	@ctest --preset tsan
	@./scripts/run-fuzz 20

# The fuzz harnesses for longer: `make fuzz` (5 minutes each), or FUZZ_SECONDS=N.
fuzz: deps
	@./scripts/run-fuzz $${FUZZ_SECONDS:-300}

bench: build-release
	@./build/release/paleharbor_bench

bench-walkthrough: build-release
	@./scripts/bench-walkthrough

bench-explore: build-release
	@./scripts/bench-explore

clean:
	rm -rf build
