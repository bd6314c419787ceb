# make run: install what is missing, build, and start the game.
# make test: the same set-up, then every test.
BUILD ?= build
JOBS ?= 2
PACKAGES := cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev \
            libsdl2-ttf-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
PACKAGES += libcairo2-dev librsvg2-dev
# The content pack's pictures are written with libpng in the layout the game decodes quickest.
PACKAGES += libpng-dev zlib1g-dev appstream
PACKAGES += python3
# The window benchmarks run the game and their bare SDL anchors on a virtual display.
PACKAGES += xvfb xauth xdotool
# A lost X display is heard through Xlib's error handler.
PACKAGES += libx11-dev
PACKAGES += gettext
# Chinese texts in the window: fontconfig finds a font that covers them.
PACKAGES += libfontconfig-dev fonts-wqy-microhei

# make fuzz: the fuzz targets, each for FUZZ_SECONDS (clang and libFuzzer).
# make sanitize: every test, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# make crash-test: CRASH_RUNS kills of the game during its save.
FUZZ_SECONDS ?= 60
CRASH_RUNS ?= 200
fuzz: PACKAGES += clang libfuzzer-14-dev

.PHONY: all deps configure build run test bench check balance clean fuzz sanitize crash-test pot

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update && \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	cd $(BUILD)/resources && ../tesmar

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

check: build
	$(BUILD)/tesmar --check --resources $(BUILD)/resources

# The ladder of bot strengths goes into docs/balance.md; --check names every goal missed.
balance: build
	python3 content/bot/tesmar_bot.py --tesmar $(BUILD)/tesmar --resources $(BUILD)/resources --ladder \
	  --jobs $(JOBS) --difficulties --write docs/balance.md --check
	python3 content/bot/tesmar_bot.py --tesmar $(BUILD)/tesmar --resources $(BUILD)/resources --no-units --check

bench: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DTESMAR_TESTS=OFF -DTESMAR_BENCH=ON
	cmake --build $(BUILD)-bench -j$(JOBS)
	xvfb-run -a -s "-screen 0 1920x1080x24" python3 bench/perf_table.py --build $(BUILD)-bench

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESMAR_TESTS=OFF -DTESMAR_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j$(JOBS) --target fuzz_targets
	tests/fuzz/run_fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# The content generator runs under the sanitizers too, while it builds the pack.
sanitize: export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0
sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESMAR_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j$(JOBS)
	cd $(BUILD)-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j$(JOBS)

crash-test: build
	tests/crash/crash_test.sh $(BUILD) $(CRASH_RUNS)

# make pot: po/tesmar.pot from every message marked TR() or N_() in src/, and
# po/zh.po brought up to it (new messages come in untranslated).
POT_SOURCES = $(shell find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
pot:
	xgettext --from-code=UTF-8 --language=C++ --keyword=TR --keyword=N_ --add-location=file \
	  --package-name=tesmar --package-version=1.0 -o po/tesmar.pot $(POT_SOURCES)
	msgmerge --quiet --update --backup=none --no-fuzzy-matching po/zh.po po/tesmar.pot

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz $(BUILD)-sanitize
