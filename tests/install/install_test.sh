#!/usr/bin/env bash
# Installs this build into a temporary prefix and uses it as a program of its own would:
# the examples built with CMake and the headless one with pkg-config, the headless example run
# and its picture looked at, the window examples run without a display, the getting-started
# guide's first program built from an empty folder, every installed header compiled alone
# and all together with warnings as errors, and no global symbol but the system's own names.
#
# All of it twice: for this build's static libraries, and for the shared library of a second
# build of the same tree with ZOVA_SHARED (kept in BUILD_DIR/install-shared, so that a rerun
# rebuilds only what changed), whose soname, hidden internals and run-time linking are checked
# too. Each installation is then removed with the uninstall target, which must leave nothing of
# ours behind.
#
#   install_test.sh SOURCE_DIR BUILD_DIR OUTPUT_DIR PNG_PROBE GENERATOR CXX
set -euo pipefail
source_dir=$1 build_dir=$2 out=$3 probe=$4 generator=$5 cxx=$6
strict=(-std=c++20 -Wall -Wextra -Wpedantic -Werror)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Installs build_dir into out/prefix and uses the installation as a program would.
check_package() (
    build_dir=$1 out=$2
    mkdir -p "$out"
    prefix="$out/prefix"
    cmake --install "$build_dir" --prefix "$prefix" >"$out/install.log"
    pc_file=$(find "$prefix" -name zovazodazuruv.pc)
    [ -n "$pc_file" ] || fail "no zovazodazuruv.pc under $prefix"
    export PKG_CONFIG_PATH="$(dirname "$pc_file")"
    # A shared library outside the loader's path is found through LD_LIBRARY_PATH, by the
    # installed programs and by those built with pkg-config.
    export LD_LIBRARY_PATH="$(dirname "$PKG_CONFIG_PATH")"
    config_dir=$(dirname "$(find "$prefix" -name ZOVAzOdazuruvConfig.cmake)")
    # Nothing from the source tree may leak into the installed text files.
    if grep -rl -- "$source_dir" "$prefix/include" "$PKG_CONFIG_PATH" "$config_dir" >/dev/null; then
        fail "installed files name the source tree"
    fi
    cmp -s "$prefix/share/doc/ZOVAzOdazuruv/LICENSE" "$source_dir/LICENSE" || fail "the licence is not installed"
    # The installed programs run from the prefix, VIRErEzid through its link in bin/.
    version=$(sed -n 's/^Version: //p' "$pc_file")
    for program in tzstyle screenshot gallery VIRErEzid; do
        if [ ! -e "$prefix/bin/$program" ] && [ ! -L "$prefix/bin/$program" ]; then
            [ "$program" = VIRErEzid ] && continue  # a build without SDL has no demo
            fail "bin/$program is not installed"
        fi
        [ "$("$prefix/bin/$program" --version)" = "$program (ZOVAzOdazuruv) $version" ] ||
            fail "the installed $program does not say version $version"
    done

    # CMake: a project of its own, found through CMAKE_PREFIX_PATH only.
    build_with_cmake() {
        local source=$1 binary=$2
        cmake -S "$source" -B "$binary" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
              -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS=-Werror >"$binary.log" 2>&1 ||
            { cat "$binary.log"; fail "configuring $source against the package"; }
        cmake --build "$binary" >>"$binary.log" 2>&1 ||
            { cat "$binary.log"; fail "building $source against the package"; }
    }
    build_with_cmake "$source_dir/examples" "$out/examples"

    # Below 1.0 the package takes a request for its own minor version only, from 1.0 on any
    # request of its major version up to its own.
    IFS=. read -r major minor patch <<<"$version"
    requests=("$major.$minor:found" "$major.$minor.$patch:found" "$major.$((minor + 1)):refused"
              "$((major + 1)).0:refused")
    if [ "$minor" -gt 0 ]; then
        older=refused
        [ "$major" -gt 0 ] && older=found
        requests+=("$major.$((minor - 1)):$older")
    fi
    for request in "${requests[@]}"; do
        wanted=${request%:*} expected=${request#*:}
        mkdir -p "$out/request"
        printf 'cmake_minimum_required(VERSION 3.22)\nproject(request LANGUAGES CXX)\nfind_package(ZOVAzOdazuruv %s REQUIRED)\n' \
            "$wanted" >"$out/request/CMakeLists.txt"
        got=refused
        cmake -S "$out/request" -B "$out/request/build" -DCMAKE_PREFIX_PATH="$prefix" \
            >"$out/request.log" 2>&1 && got=found
        rm -rf "$out/request"
        [ "$got" = "$expected" ] || fail "find_package(ZOVAzOdazuruv $wanted) was $got, not $expected"
    done

    # pkg-config: the examples' Makefile, in a folder of its own.
    mkdir -p "$out/make"
    make -s -C "$out/make" -f "$source_dir/examples/Makefile" CXX="$cxx" CXXFLAGS="-Wall -Werror" \
        >"$out/make.log" 2>&1 || { cat "$out/make.log"; fail "pkg-config build of headless_png"; }

    # Made from the repository's root, as the guide shows, the program is no untracked file there.
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" check-ignore -q headless_png ||
            fail "make -f examples/Makefile leaves headless_png untracked in the repository"
    fi

    # The headless example, run from an empty folder: the picture it writes.
    mkdir -p "$out/run"
    (cd "$out/run" && "$out/examples/headless_png" card.png) >"$out/run.log" 2>&1 ||
        { cat "$out/run.log"; fail "headless_png did not run"; }
    "$out/make/headless_png" "$out/run/card_make.png" >/dev/null || fail "the pkg-config build did not run"
    cmp -s "$out/run/card.png" "$out/run/card_make.png" || fail "the two builds drew different pictures"
    # Form background, panel, hovered button, progress bar, and the check mark in the default mark
    # colour: the CHECK bitmap is embedded in the library, nothing is read from the source tree.
    mapfile -t seen < <("$probe" "$out/run/card.png" 2,2 20,20 34,118 60,78 31,47)
    [ "${seen[0]}" = "320 160" ] || fail "card.png is ${seen[0]}, not 320 x 160"
    [ "${seen[1]}" = "D4D0C8" ] || fail "the form background is ${seen[1]}, not the button face"
    for i in 2 3 4 5; do
        [ "${seen[$i]}" != "${seen[1]}" ] || fail "point $((i - 1)) of card.png shows the background"
    done
    [ "${seen[5]}" = "008000" ] || fail "no check mark in card.png (${seen[5]})"

    # The window examples start and say plainly that there is no display, and write no style file.
    no_display() {
        (cd "$out/run" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@") >"$out/nodisplay.log" 2>&1 &&
            fail "$1 ran without a display"
        grep -q "display" "$out/nodisplay.log" || { cat "$out/nodisplay.log"; fail "$1 did not say why"; }
    }
    for example in six_controls groups style_file follow_style; do
        [ -x "$out/examples/$example" ] || continue
        no_display "$out/examples/$example"
    done
    [ ! -e "$out/run/warm.tzs" ] || fail "style_file wrote its style without a display"
    [ ! -e "$out/run/look.tzs" ] || fail "follow_style wrote a style without a display"

    # The guide's first program and its CMakeLists.txt, taken from the guide into an empty folder.
    # It opens a window, so it needs a package with the SDL backend.
    include_dir="$prefix/include/zovazodazuruv"
    if [ -f "$include_dir/host/backend/sdl/sdl_backend.h" ]; then
        first="$out/first"
        bash "$source_dir/tests/install/guide_first_program.sh" "$source_dir/docs/getting-started.md" \
            "$first" || fail "the guide has no first program"
        build_with_cmake "$first" "$first/build"
        no_display "$first/build/first_window"
    fi

    # The guide's model test, taken from the guide: it passes, and its look check fails once the
    # click (and the count of clicks) is taken out, so that it shows what its name says.
    model="$out/model"
    mkdir -p "$model"
    awk '$0 == "```cpp" { inside = 1; block = ""; next }
         inside && $0 == "```" { inside = 0; if (block ~ /TEST\(SaveButton/) printf "%s", block; next }
         inside { block = block $0 "\n" }' "$source_dir/docs/getting-started.md" >"$model/test.cpp"
    [ -s "$model/test.cpp" ] || fail "the guide has no model test"
    grep -v -e "host::ClickAt" -e "EXPECT_EQ(saved" "$model/test.cpp" >"$model/no_click.cpp"
    read -r -a model_flags <<<"$(pkg-config --cflags --libs zovazodazuruv)"
    for name in test no_click; do
        "$cxx" -std=c++20 "$model/$name.cpp" -o "$model/$name" "${model_flags[@]}" \
            -lgtest -lgtest_main -pthread || fail "the guide's model test does not build"
    done
    (cd "$model" && ./test) >"$model/test.log" 2>&1 ||
        { cat "$model/test.log"; fail "the guide's model test fails"; }
    (cd "$model" && ./no_click) >"$model/no_click.log" 2>&1 &&
        fail "the guide's model test passes without its click"

    # Every installed header alone, then all of them in one program, linked through pkg-config,
    # that checks that the check and radio marks come with the library. Its only other pack call
    # is into the style library, which needs pack_core after it on the link line.
    read -r -a cflags <<<"$(pkg-config --cflags zovazodazuruv)"
    mapfile -t headers < <(cd "$include_dir" && find . -name '*.h' | sed 's|^\./||' | sort)
    [ ${#headers[@]} -gt 0 ] || fail "no headers installed"
    export cxx
    export strict_flags="${strict[*]} ${cflags[*]}"
    printf '%s\n' "${headers[@]}" |
        xargs -P "$(nproc)" -I{} sh -c 'echo "#include \"{}\"" | $cxx $strict_flags -fsyntax-only -x c++ - ||
                                        { echo "header {} does not compile alone"; exit 255; }'
    {
        printf '#include "%s"\n' "${headers[@]}"
        cat <<'EOF'
int main() {
    const std::unique_ptr<TzStyle> style = NewTzStyle();
    TextToStyle(*style, StyleToText(*style));
    const host::Bitmap check = host::LoadBitmapResource("CHECK");
    const host::Bitmap circ = host::LoadBitmapResource("CIRC");
    return check.Width() == 8 && check.Height() == 8 && circ.Width() == 8 && circ.Height() == 8
               ? 0
               : 1;
}
EOF
    } >"$out/all_headers.cpp"
    read -r -a libs <<<"$(pkg-config --libs zovazodazuruv)"
    "$cxx" "${strict[@]}" "${cflags[@]}" "$out/all_headers.cpp" -o "$out/all_headers" "${libs[@]}" ||
        fail "the installed headers do not compile together"
    (cd "$out/run" && "$out/all_headers") || fail "CHECK and CIRC are not in the installed library"

    # Only the system's own names are global in the installed libraries.
    mapfile -t libraries < <(find "$prefix" -name 'lib*.a' -o -name 'lib*.so.*.*' | sort)
    [ ${#libraries[@]} -gt 0 ] || fail "no libraries installed"
    # The guide names every library a program links.
    for library in "${libraries[@]}"; do
        name=$(basename "$library")
        name=${name%%.so.*}
        [ "${name%.a}" != "$name" ] || name=$name.so
        grep -qF "$name" "$source_dir/docs/getting-started.md" ||
            fail "the getting-started guide does not name $name"
    done
    bash "$source_dir/tests/install/global_symbols.sh" "$source_dir/tests/install/global_names.txt" \
        "${libraries[@]}" || fail "the installed libraries define global names of their own"
    echo "$(basename "$out"): ${#headers[@]} headers, examples built and run from $prefix"
)

# The uninstall target removes every file the installation made and every folder of ours.
check_uninstall() {
    local build=$1 prefix=$2/prefix
    cmake --build "$build" --target uninstall >"$2/uninstall.log" 2>&1 ||
        { cat "$2/uninstall.log"; fail "the uninstall target failed"; }
    left=$(find "$prefix" -mindepth 1 ! -type d)
    [ -z "$left" ] || fail "uninstall left files: $left"
    ours=$(find "$prefix" -mindepth 1 -type d -empty | sed "s|^$prefix/||" |
           grep -v -x -E 'bin|lib|include|share|share/doc|lib(/[^/]*-linux-gnu[^/]*)?(/cmake|/pkgconfig)?' || true)
    [ -z "$ours" ] || fail "uninstall left folders of ours: $ours"
}

# The shared library: one file with a soname, what the programs built against it load, and
# internals kept out of its exports (every function of the folders' archives is global there,
# so with nothing hidden the two lists would be the same).
check_shared_library() {
    local build=$1 prefix=$2/prefix
    library=$(find "$prefix" -name 'libzovazodazuruv.so.*.*')
    [ -n "$library" ] || fail "no shared library installed"
    soname=$(readelf -d "$library" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
    [ "$soname" = "libzovazodazuruv.so.0" ] || fail "the soname is '$soname'"
    [ -z "$(find "$prefix" -name 'lib*.a')" ] || fail "a shared installation holds static libraries"
    ldd "$2/examples/headless_png" | grep -q "libzovazodazuruv.so.0 => $(dirname "$library")/" ||
        fail "headless_png does not load the installed shared library"
    exported=$(nm -D --defined-only "$library" | awk '$2 == "T" { print $3 }' | sort -u)
    archived=$(find "$build" -path "$build/tools" -prune -o -name 'lib*.a' -print |
               xargs nm --defined-only --extern-only 2>/dev/null | awk 'NF == 3 && $2 == "T" { print $3 }' | sort -u)
    hidden=$(comm -23 <(printf '%s\n' "$archived") <(printf '%s\n' "$exported") | wc -l)
    [ "$hidden" -gt 0 ] || fail "the shared library exports every function, internals too"
    echo "shared: $(printf '%s\n' "$exported" | wc -l) functions exported, $hidden internal ones hidden"
}

rm -rf "$out"
check_package "$build_dir" "$out/static"
check_uninstall "$build_dir" "$out/static"

shared_build="$build_dir/install-shared"
cmake -S "$source_dir" -B "$shared_build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
      -DCMAKE_BUILD_TYPE=Debug -DZOVA_SHARED=ON -DZOVA_SANITIZE=OFF -DZOVA_WERROR=ON \
      -DZOVA_BUILD_TESTS=OFF -DZOVA_BUILD_BENCH=OFF >"$out/shared-build.log" 2>&1 &&
    cmake --build "$shared_build" >>"$out/shared-build.log" 2>&1 ||
    { tail -40 "$out/shared-build.log"; fail "building the shared library"; }
check_package "$shared_build" "$out/shared"
check_shared_library "$shared_build" "$out/shared"
check_uninstall "$shared_build" "$out/shared"
