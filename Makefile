# Two commands for a newcomer: `make run` and `make test`. Each first installs the Debian packages it lacks.
BUILD_DIR := build
SANITIZE_DIR := build-sanitize
# The pages' folder (`make web`), which install and package take too.
WEB_DIR := build-web
# The manual's pages put beside the designer as HTML: the students' guide its header links to, the glossary it names.
GUIDE_PAGES := $(patsubst docs/%.md,$(WEB_DIR)/%.html,$(wildcard docs/guide-ja.md docs/glossary.md))
JOBS := 2
PREFIX := /usr/local

# Debian package names, the same on Debian 12 (bookworm) and 13 (trixie).
# Building what `make build` compiles, and running it:
RUN_PACKAGES := cmake g++ make freeglut3-dev libgl1-mesa-dri libx11-dev libcli11-dev nlohmann-json3-dev
# What the other targets add:
TEST_PACKAGES := libgtest-dev xvfb xauth xdotool x11-utils clang libclang-rt-dev librsvg2-bin libxml2-utils \
                 python3-ezdxf admesh prusa-slicer desktop-file-utils
TOOL_PACKAGES := libbenchmark-dev libpng-dev
FUZZ_PACKAGES := clang libclang-rt-dev
DEB_PACKAGES := dpkg-dev file desktop-file-utils
# The page (`make web`): Debian's Emscripten, node for it and for npm (which brings the terminal library), and
# freeglut for the glyphs of the window's font; the designer's camprofile needs the argument and JSON libraries'
# headers. Debian's npm only where no npm is installed: a node from elsewhere (nodesource) brings its own, and
# Debian's npm would not install beside it.
WEB_PACKAGES := cmake make g++ freeglut3-dev libcli11-dev nlohmann-json3-dev emscripten nodejs python3-markdown \
                $(if $(shell command -v npm 2>/dev/null),,npm)
# The browser test: Chromium driven by Selenium, with a Japanese font for the terminal and the designer; poppler for
# the printed sheet's pages (pdfinfo, and pdftoppm for its screenshot); Firefox ESR for its screenshot of the designer.
WEB_TEST_PACKAGES := chromium chromium-driver python3-selenium fonts-ipafont-gothic poppler-utils firefox-esr

# Installs the packages of $(1) that are missing: with apt-get as root, else names the command and stops.
# Without dpkg and apt-get (another distribution) it says so and goes on; CMake then names a missing library.
define need_packages
	@if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then \
	  echo "No dpkg/apt-get here: not installing packages (docs/install.md lists the libraries by name)."; \
	else \
	  missing=$$(for p in $(sort $(1)); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	  if [ -z "$$missing" ]; then :; \
	  elif [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:" $$missing; \
	    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	  else \
	    echo "Missing Debian packages. Install them with:"; \
	    echo "  sudo apt-get install -y --no-install-recommends" $$missing; \
	    exit 1; \
	  fi; \
	fi
endef

# Configures $(BUILD_DIR) with the tests ($(1)), the benchmark and screenshot programs ($(2)) and the test programs
# run under the sanitizers left out ($(3)) ON or OFF, unless it already is: a tree made for one target never decides
# silently what another one builds. $(4): more of CMake's options, taken when the tree is configured.
define configure
	@grep -qsx 'CAMCURVES_TESTS:BOOL=$(1)' $(BUILD_DIR)/CMakeCache.txt && \
	  grep -qsx 'CAMCURVES_TOOLS:BOOL=$(2)' $(BUILD_DIR)/CMakeCache.txt && \
	  grep -qsx 'CAMCURVES_SANITIZED_APART:BOOL=$(3)' $(BUILD_DIR)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD_DIR) --log-level=WARNING -DCAMCURVES_TESTS=$(1) -DCAMCURVES_TOOLS=$(2) \
	    -DCAMCURVES_SANITIZED_APART=$(3) $(4)
endef

.PHONY: build run test bench fuzz screenshots install package clean web

build:
	$(call need_packages,$(RUN_PACKAGES))
	$(call configure,OFF,OFF,OFF)
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	./$(BUILD_DIR)/camcurves

# Every test (the browser test on the page that `make web` builds); the curve, console, camprofile and end-to-end
# test programs (tests/sanitized_programs.txt, with the programs they run) under AddressSanitizer and
# UndefinedBehaviorSanitizer only.
test:
	$(call need_packages,$(RUN_PACKAGES) $(TEST_PACKAGES) $(WEB_PACKAGES) $(WEB_TEST_PACKAGES))
	@# The sanitizer tree, configured every time (an older tree may not know the test targets yet), with clang:
	@# it compiles these files in about half g++'s time at -O0, and the design fuzz pass links its libraries. Line
	@# tables only (-g1): enough for a report's stack. Built in the background at the lowest priority on the
	@# processor time the page's build and the tests leave, which is about half of it. Its libraries are compiled
	@# eight files at a time (a unity build): the standard headers parsed once a batch, a sixth less time.
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
	  -DCMAKE_UNITY_BUILD=ON -DCAMCURVES_SANITIZE=address,undefined -DCAMCURVES_TESTS=ON -DCAMCURVES_TOOLS=OFF \
	  > /dev/null
	bash tests/run_sanitized.sh start $(SANITIZE_DIR)
	@# Compiled eight files at a time too: a quarter less processor time than file by file at -O2.
	$(call configure,ON,OFF,ON,-DCMAKE_UNITY_BUILD=ON)
	@# The page and the tree with its tests built side by side: the page's build leaves a processor idle while it
	@# links and packs its engine.
	@$(MAKE) --no-print-directory web & web=$$!; \
	  cmake --build $(BUILD_DIR) -j$(JOBS); tree=$$?; \
	  wait $$web && exit $$tree
	@# The tests two side by side, and beside them the sanitizer tree's programs two at a time once it is built:
	@# every test makes its own X display, pty, browser, scratch files and ports.
	@ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -j$(JOBS) -E '_NOT_BUILT$$' & tests=$$!; \
	  bash tests/run_sanitized.sh finish $(SANITIZE_DIR); sanitized=$$?; \
	  wait $$tests && exit $$sanitized

# The benchmark and screenshot programs share the tests' Xvfb support, so they need the test packages too.
# Medians of table building, frames and key-to-frame latency on Mesa's llvmpipe in a private Xvfb; then the
# page's size, first menu and key-to-frame in headless Chromium, beside the desktop's key-to-frame; the designer
# page's change-to-redrawn times.
bench:
	$(call need_packages,$(RUN_PACKAGES) $(TEST_PACKAGES) $(TOOL_PACKAGES) $(WEB_PACKAGES) $(WEB_TEST_PACKAGES))
	$(MAKE) --no-print-directory web
	$(call configure,ON,ON,OFF)
	cmake --build $(BUILD_DIR) -j$(JOBS) --target camcurves_bench camprofile
	./$(BUILD_DIR)/tools/camcurves_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true \
	  --benchmark_min_time=0.2
	/usr/bin/python3 tools/web/web_bench.py $(WEB_DIR) ./$(BUILD_DIR)/tools/camcurves_bench
	/usr/bin/python3 tests/web/designer_test.py $(WEB_DIR)/designer.html ./$(BUILD_DIR)/camprofile --time-changes

# libFuzzer over everything typed on the console, then over design files and --segment texts, for FUZZ_SECONDS
# each (60 unless given).
fuzz:
	$(call need_packages,$(RUN_PACKAGES) $(FUZZ_PACKAGES))
	FUZZ_SECONDS=$${FUZZ_SECONDS:-60} bash tests/fuzz/run_fuzz.sh $(CURDIR) $(CURDIR)/$(BUILD_DIR) long console
	FUZZ_SECONDS=$${FUZZ_SECONDS:-60} bash tests/fuzz/run_fuzz.sh $(CURDIR) $(CURDIR)/$(BUILD_DIR) long design

# docs/single-curve.png, docs/comparison.png, docs/curve7.png: the real window drawn on a private Xvfb;
# docs/web-page.png and docs/designer-*.png: the pages in headless Chromium (the designer also in Japanese comparing
# three designs, and its printed sheet, turned into PNG by pdftoppm).
screenshots:
	$(call need_packages,$(RUN_PACKAGES) $(TEST_PACKAGES) $(TOOL_PACKAGES) $(WEB_PACKAGES) $(WEB_TEST_PACKAGES))
	$(MAKE) --no-print-directory web
	$(call configure,ON,ON,OFF)
	cmake --build $(BUILD_DIR) -j$(JOBS) --target camcurves-screenshots
	mkdir -p docs
	./$(BUILD_DIR)/tools/camcurves-screenshots docs
	/usr/bin/python3 tools/web/web_screenshot.py $(WEB_DIR) docs/web-page.png
	/usr/bin/python3 tools/web/designer_screenshot.py $(WEB_DIR) docs/designer

# docs/camprofile-laws.svg, docs/cam-profile.svg: the S, V, A and J charts and the exported cam profile that the
# README shows, drawn by camprofile; docs/grooved-cam.png: a grooved cam's solid drawn from its STL.
.PHONY: plots
plots: build
	mkdir -p docs
	./$(BUILD_DIR)/camprofile plot parabolic harmonic modified-sine -o docs/camprofile-laws.svg
	./$(BUILD_DIR)/camprofile spectrum harmonic cycloid modified-sine -o docs/spectrum.svg > /dev/null
	./$(BUILD_DIR)/camprofile cam modified-sine --base-radius 60 --follower roller --roller-radius 15 --offset -10 \
	  --rise 120 --dwell 60 --return 150 --per-degree 2 --profile docs/cam-profile.svg
	./$(BUILD_DIR)/camprofile cam --segment rise,80,20,cycloid --segment dwell,40 --segment rise,50,10,harmonic \
	  --segment return,110,30,polynomial-345 --base-radius 40 --follower roller --roller-radius 12 --offset 5 \
	  --speed 700 --mass 0.5 --spring-rate 3 --preload 40 --cam-width 10 --plot $(BUILD_DIR)/cam-turn-plot.svg
	./$(BUILD_DIR)/camprofile cam --segment dwell,30 --segment poly,50,10 --segment cv,90,30 --segment poly,50,50 \
	  --segment dwell,40 --segment poly,100,0 --follower roller --roller-radius 10 --base-radius 70 \
	  --plot docs/cam-feed-plot.svg > /dev/null
	@# A pick-and-place through eight positions: one spline, and nine rest-to-rest polys (docs/end-conditions.md).
	./$(BUILD_DIR)/camprofile cam --segment spline,270,0,at=0.1:8,at=0.2:20,at=0.3:30,at=0.45:34,at=0.55:34,at=0.7:30,at=0.8:20,at=0.9:8 \
	  --segment dwell,90 --follower roller --roller-radius 10 --base-radius 60 --plot docs/pick-place-spline.svg > /dev/null
	./$(BUILD_DIR)/camprofile cam --segment poly,27,8 --segment poly,27,20 --segment poly,27,30 --segment poly,40.5,34 \
	  --segment poly,27,34 --segment poly,40.5,30 --segment poly,27,20 --segment poly,27,8 --segment poly,27,0 \
	  --segment dwell,90 --follower roller --roller-radius 10 --base-radius 60 --plot docs/pick-place-polys.svg > /dev/null
	@# The PNG for pages that show no SVG; rsvg-convert comes with the test packages.
	rsvg-convert -o docs/cam-turn-plot.png $(BUILD_DIR)/cam-turn-plot.svg
	@# The grooved cam to print, drawn from its STL (numpy and PIL from Debian's python3-numpy, python3-pil).
	$(call need_packages,python3-numpy python3-pil)
	./$(BUILD_DIR)/camprofile cam cycloid --base-radius 30 --lift 25 --rise 120 --dwell 60 --return 120 \
	  --follower roller --roller-radius 8 --groove --groove-clearance 0.4 --thickness 12 --bore 10 --tolerance 0.01 \
	  --solid $(BUILD_DIR)/grooved-cam.stl > /dev/null
	/usr/bin/python3 tools/render_stl.py $(BUILD_DIR)/grooved-cam.stl docs/grooved-cam.png 600
	@# The barrel of docs/barrel.md with a 20 mm bore, drawn from its STL.
	./$(BUILD_DIR)/camprofile cam cycloid --cam barrel --lift 30 --rise 90 --dwell 90 --return 90 --roller-radius 8 \
	  --barrel-radius 50 --groove-depth 10 --bore 20 --tolerance 0.02 --solid $(BUILD_DIR)/barrel-cam.stl > /dev/null
	/usr/bin/python3 tools/render_stl.py $(BUILD_DIR)/barrel-cam.stl docs/barrel-cam.png 600

# Into $(PREFIX) (/usr/local unless given), under $(DESTDIR) if given: the programs, the README and the manual in
# docs/, the pages of $(WEB_DIR)/ (built by `make web` when they are missing), the menu entries with their icon and
# the manual pages.
install: build $(WEB_DIR)/designer.html $(GUIDE_PAGES)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# $(BUILD_DIR)/camcurves_VERSION_ARCH.deb for `apt install ./camcurves_VERSION_ARCH.deb`: what `make install`
# installs, its menu entries checked by desktop-file-validate first.
package: build $(WEB_DIR)/designer.html $(GUIDE_PAGES)
	$(call need_packages,$(DEB_PACKAGES))
	desktop-file-validate packaging/camcurves.desktop $(BUILD_DIR)/camcurves-designer.desktop
	cd $(BUILD_DIR) && cpack -G DEB

WEB_BUILD_DIR := build-web-obj
WEB_SIZE_LIMIT := 2000000
# emcc runs its tools with node; a node not from Debian does not search Debian's modules (acorn) by itself.
WEB_ENV := NODE_PATH=/usr/share/nodejs

# $(WEB_DIR)/: index.html and everything it loads (the program as one script with its WebAssembly inside, the
# terminal library and its licence), the designer and everything it loads (its engine, three.js packed with its
# licence), and the students' guide the designer links to, beside the page wherever the folder is copied or
# installed; to open from disk or copy to any web server.
web:
	$(call need_packages,$(WEB_PACKAGES))
	npm ci --no-audit --no-fund --loglevel=error
	@# Eight files a compiler run (a unity build): Emscripten's compiler starts slowly and parses the headers again each
	@# time; an eighth less processor time.
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
	  --log-level=WARNING > /dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD_DIR) -j$(JOBS)
	rm -rf $(WEB_DIR)
	mkdir -p $(WEB_DIR)
	cp web/index.html web/page.js web/page_texts.js web/page.css $(WEB_BUILD_DIR)/camcurves.js $(WEB_DIR)/
	cp web/designer.html web/designer.css $(WEB_BUILD_DIR)/camprofile.js $(WEB_BUILD_DIR)/camprofile_wasm.js $(WEB_DIR)/
	mkdir -p $(WEB_DIR)/designer
	cp web/designer/*.js $(WEB_DIR)/designer/
	cp node_modules/@xterm/xterm/lib/xterm.js node_modules/@xterm/xterm/css/xterm.css $(WEB_DIR)/
	cp node_modules/@xterm/xterm/LICENSE $(WEB_DIR)/xterm-LICENSE.txt
	@# three.js's classic build (its last, r159), gzip-compressed: the designer unpacks it for a barrel's 3-D view.
	python3 tools/web/embed_gz.py node_modules/three/build/three.min.js $(WEB_DIR)/three_gz.js THREE_GZ
	cp node_modules/three/LICENSE $(WEB_DIR)/three-LICENSE.txt
	@# The pages' own files; the manual's pages put beside them after are documents, not counted.
	@size=$$(find $(WEB_DIR) -type f -exec cat {} + | wc -c); echo "$(WEB_DIR)/: $$size bytes"; \
	  if [ $$size -gt $(WEB_SIZE_LIMIT) ]; then echo "$(WEB_DIR)/ is over $(WEB_SIZE_LIMIT) bytes"; exit 1; fi
	$(MAKE) --no-print-directory $(GUIDE_PAGES)

# The pages as `make install` and `make package` take them: built once; `make web` builds them again.
$(WEB_DIR)/designer.html:
	$(MAKE) --no-print-directory web

# The students' guide the designer's header links to and the glossary it names, as HTML beside the page: an edited
# guide needs no new build.
$(WEB_DIR)/%.html: docs/%.md tools/web/guide_page.py
	$(call need_packages,python3-markdown)
	/usr/bin/python3 tools/web/guide_page.py $< $@ guide-ja.md glossary.md

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WEB_DIR) $(WEB_BUILD_DIR)
