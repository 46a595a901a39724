#!/usr/bin/env bash
# Builds the release a Windows user downloads: dist/Zentrova-<version>/ with setup.exe, its install
# script Setup.in and the programs it installs, and dist/Zentrova-<version>.zip of that folder.
#   scripts/make-release.sh        (needs what scripts/setup-machine.sh installs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j"$(nproc)" --target setup zentrova zentrova-cli typebind
build=build/win64
version=$(tr -d '\r' <"$build/src/setup/Setup.in" | sed -n 's/^Version=//p')
[ -n "$version" ] || { echo "make-release.sh: no Version in Setup.in" >&2; exit 2; }
name=Zentrova-$version
rm -rf "dist/$name" "dist/$name.zip"
mkdir -p "dist/$name"
cp "$build/src/setup/program/setup.exe" "$build/src/setup/Setup.in" "$build/src/app/zentrova.exe" \
  "$build/src/cli/zentrova-cli.exe" "$build/src/typebind/typebind.exe" "dist/$name/"
(cd dist && zip -q -r -X "$name.zip" "$name")
unzip -tq "dist/$name.zip" >/dev/null
echo "Release folder: $root/dist/$name"
echo "Release ZIP:    $root/dist/$name.zip"
