# The two set-up commands: `make play` and `make test`. Both install what is missing first.
.PHONY: play test bench bench-walkthrough bench-explore deps build-release build-asan clean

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

test: build-asan
	@ctest --preset asan

bench: build-release
	@./build/release/paleharbor_bench

bench-walkthrough: build-release
	@./scripts/bench-walkthrough

bench-explore: build-release
	@./scripts/bench-explore

clean:
	rm -rf build
