# shellcheck shell=bash disable=SC2034  # its variables are read by the scripts that source it
# Sourced by scripts/test-all and scripts/fuzz: how the build trees are configured and
# built. Both build the sanitizer tree through here, with the same options, so that the
# one does not configure the tree anew and rebuild what the other built.

jobs=$(nproc 2>/dev/null || echo 2)

# Line tables only (-g1): a failure's stack still names functions and lines, and the
# build takes a seventh less time than with full debug data.
#   build_tree DIR [CMAKE_OPTION...] [-- TARGET...]
build_tree() {
  local dir=$1 options=() targets=() target
  shift
  while (($#)) && [ "$1" != "--" ]; do
    options+=("$1")
    shift
  done
  (($#)) && shift
  for target in "$@"; do targets+=(--target "$target"); done
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DTARNO_WERROR=ON "${options[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs" "${targets[@]}"
}

# The fuzz target needs clang's libFuzzer (TARNO_FUZZ_CXX names another clang). Where it
# links, the sanitizer tree is built with that compiler and holds the fuzz target as
# well, so that no third tree is built for it; elsewhere the sanitizer tree is built with
# the default compiler and the fuzz run is skipped.
fuzz_cxx=${TARNO_FUZZ_CXX:-clang++}
fuzz_available() {
  local probe_dir status=0
  command -v "$fuzz_cxx" >/dev/null 2>&1 || return 1
  probe_dir=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' |
    "$fuzz_cxx" -x c++ -fsanitize=fuzzer,address,undefined - -o "$probe_dir/probe" >/dev/null 2>&1 || status=1
  rm -rf "$probe_dir"
  return $status
}

sanitize_dir=build/sanitize
sanitize_cxx=
fuzz_ready=0
if fuzz_available; then
  fuzz_ready=1
  sanitize_cxx=$fuzz_cxx
  sanitize_options=(-DTARNO_SANITIZE=ON -DCMAKE_CXX_COMPILER="$fuzz_cxx" -DTARNO_FUZZ=ON)
else
  sanitize_options=(-DTARNO_SANITIZE=ON -DTARNO_FUZZ=OFF)
fi

#   build_sanitizer_tree [-- TARGET...]
build_sanitizer_tree() {
  # CMake cannot change the compiler of a configured tree: it empties the cache and loses
  # the options given with the change, so that the tree would be built without the
  # sanitizers. A tree configured with another compiler is configured afresh.
  local cache=$sanitize_dir/CMakeCache.txt cached
  if [ -n "$sanitize_cxx" ] && [ -f "$cache" ]; then
    cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
    if [ "$cached" != "$sanitize_cxx" ] && [ "$cached" != "$(command -v "$sanitize_cxx")" ]; then
      rm -rf "$cache" "$sanitize_dir/CMakeFiles"
    fi
  fi
  build_tree "$sanitize_dir" "${sanitize_options[@]}" "$@"
}
