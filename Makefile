# The set-up commands: `make play`, `make test` and `make bench`. Each installs first what it needs
# and nothing more (scripts/install-deps play, test or bench), so any of them works first.
.PHONY: play test fuzz bench bench-walkthrough bench-explore deps deps-play deps-test deps-bench deps-fuzz \
	build-play build-release build-asan build-tsan build-explore clean

deps:
	@./scripts/install-deps all

deps-play:
	@./scripts/install-deps play

deps-test:
	@./scripts/install-deps test

deps-bench:
	@./scripts/install-deps bench

deps-fuzz:
	@./scripts/install-deps fuzz

# The game alone, in the release build (no benchmarks: Google Benchmark is not needed to play).
build-play: deps-play
	@cmake --preset release -DPALEHARBOR_BENCH=OFF >/dev/null
	@cmake --build --preset release --target paleharbor

# The release build with the benchmarks.
build-release: deps-bench
	@cmake --preset release -DPALEHARBOR_BENCH=ON >/dev/null
	@cmake --build --preset release

build-asan: deps-test
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

play: build-play
	@./build/release/paleharbor play

# The explorer runs of the tests need an optimised game: ASan's is about twenty times slower.
build-explore: deps-test
	@cmake --preset explore >/dev/null
	@cmake --build --preset explore

# The online tests under ThreadSanitizer: only they are built in that preset.
build-tsan: deps-test
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan

test: build-asan build-tsan build-explore
	@ctest --preset asan -j $$(nproc)
	@ctest --preset tsan
	@./scripts/run-fuzz 20

# The fuzz harnesses for longer: `make fuzz` (5 minutes each), or FUZZ_SECONDS=N.
fuzz: deps-fuzz
	@./scripts/run-fuzz $${FUZZ_SECONDS:-300}

bench: build-release
	@./build/release/paleharbor_bench

bench-walkthrough: build-release
	@./scripts/bench-walkthrough

bench-explore: build-release
	@./scripts/bench-explore

clean:
	rm -rf build
