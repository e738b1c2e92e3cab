#!/usr/bin/env bash
# scripts/build --quick (what scripts/run uses) configures only when it must: in a small
# source tree, with a stand-in cmake that records whether it was asked to configure or to
# build, each change below must bring exactly the steps listed.
# Usage: check-quick-build.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/src" "$work/bin"
cp "$source_dir/scripts/build" "$source_dir/scripts/compiler-cache" "$tree/scripts/"
echo 'project(x)' > "$tree/CMakeLists.txt"
echo '# src' > "$tree/src/CMakeLists.txt"
echo 'int main() {}' > "$tree/src/main.cpp"
cat > "$work/bin/cmake" <<'STUB'
#!/bin/sh
if [ "$1" = "--build" ]; then echo build >> "$STEPS"; exit 0; fi
# -S SOURCE -B BUILD ...: a configure leaves a build tree behind.
mkdir -p "$4/CMakeFiles" && : > "$4/build.ninja"
echo configure >> "$STEPS"
STUB
chmod +x "$work/bin/cmake"
export PATH="$work/bin:$PATH" STEPS="$work/steps"
build="$tree/build"
# Sources of yesterday, build trees of an hour ago, changes of now.
age() {
  find "$tree" -path "$build" -prune -o -exec touch -d '-1 day' {} +
  [ ! -e "$build" ] || find "$build" -exec touch -d '-1 hour' {} +
}
age

status=0
# Runs scripts/build with the given arguments and compares the steps it took.
expect() {
  local what="$1" steps="$2"
  shift 2
  : > "$STEPS"
  bash "$tree/scripts/build" "$@" > /dev/null
  local taken
  taken="$(paste -sd' ' "$STEPS")"
  if [ "$taken" != "$steps" ]; then
    echo "FAIL: $what: expected \"$steps\", took \"$taken\"" >&2
    status=1
  fi
  age
}

expect "no build tree yet" "configure build" --quick "$build"
expect "nothing changed" "build" --quick "$build"
touch "$tree/src/main.cpp"
expect "a source changed: Ninja builds it" "build" --quick "$build"
touch "$tree/src/CMakeLists.txt"
expect "a CMakeLists.txt changed" "configure build" --quick "$build"
mkdir "$tree/src/added" && echo '# added' > "$tree/src/added/CMakeLists.txt"
expect "a folder with a CMakeLists.txt added" "configure build" --quick "$build"
echo '# module' > "$tree/src/Module.cmake"
expect "a .cmake file added" "configure build" --quick "$build"
VELTRANE_CMAKE_ARGS="-DX=1" expect "other settings" "configure build" --quick "$build"
expect "settings back as before" "configure build" --quick "$build"
expect "nothing changed again" "build" --quick "$build"
expect "without --quick: always configured" "configure build" "$build"
rm "$build/build.ninja"
expect "the build tree lost" "configure build" --quick "$build"
exit "$status"
