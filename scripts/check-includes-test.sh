#!/usr/bin/env bash
# Plants one include at a time in a copy of the source tree and runs check-includes.sh on it:
# each offence must fail the check and be named with its file and include; each allowed home
# must pass. The real tree is never touched.
#   scripts/check-includes-test.sh
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r "$top/src" "$copy/src"

engine=engine/shared/library/sharedEngine/src
client=engine/client/library/clientEngine/src

# expected | file to plant in (created if missing) | line planted | what a failure's report
# names besides the file (the planted line when left out)
cases=(
	"fail|$engine/shared/core/Crc.cpp|#include <GLES/gl.h>"
	"fail|$engine/shared/graphics/DebugRenderer.h|#include \"GLES/glext.h\""
	"fail|platform/src/linux/Planted.cpp|#include <GLES/gl.h>"
	"pass|$client/opengl_ff/Planted.cpp|#include <GLES/gl.h>"
	"pass|platform/src/headless/Planted.cpp|#include <GLES/glext.h>"
	"pass|platform/src/sdl2/Planted.cpp|#include <GLES/gl.h>"
	"fail|$client/shared/core/Planted.cpp|#include <EGL/egl.h>"
	"pass|platform/src/linux/Planted.cpp|#include <EGL/egl.h>"
	"fail|project/client/library/clientProject/src/shared/network/Planted.cpp|#include <SDL.h>"
	"fail|$client/opengl_ff/Planted.cpp|#include <SDL2/SDL_video.h>"
	"pass|platform/src/sdl2/Planted.cpp|#include <SDL.h>"
	"fail|$client/shared/audio/Planted.cpp|#include <AL/al.h>"
	"pass|$client/shared/openAl11/Planted.cpp|#include <AL/alc.h>"
	"fail|$engine/shared/file/FileSystem.cpp|#include <unistd.h>"
	"fail|$engine/shared/network/Planted.h|#include <sys/socket.h>"
	"pass|$engine/linux/Planted.cpp|#include <sys/stat.h>"
	"pass|engine/shared/library/sharedEngine/test/core/Planted.cpp|#include <GLES/gl.h>"
	"pass|testSupport/src/testSupport/Planted.cpp|#include <unistd.h>"
	"fail|project/shared/library/sharedProject/src/shared/core/Crc.h|#include <cstdint>|one header path in two libraries"
	"fail|$engine/shared/object/Planted.cpp|#include \"shared/setup/SetupSharedEngine.h\""
	"pass|$client/shared/setup/Planted.cpp|#include \"shared/setup/SetupSharedEngine.h\""
	"fail|$engine/shared/core/Crc.cpp|#include \"shared/math/Vector.h\""
	"fail|$engine/linux/Os.cpp|#include \"shared/core/ConfigFile.h\""
)

failures=0
run_case() {
	local expected="$1" file="$2" planted="$3" named="${4:-$3}"
	local path="$copy/src/$file" existed=1 output status
	[ -f "$path" ] || existed=0
	mkdir -p "$(dirname "$path")"
	if [ "$existed" -eq 1 ]; then cp "$path" "$path.original"; fi
	echo "$planted" >>"$path"

	status=0
	output="$("$top/scripts/check-includes.sh" "$copy/src" 2>&1)" || status=$?

	if [ "$expected" = pass ] && [ "$status" -ne 0 ]; then
		echo "FAILED: $planted in $file should pass, but:"
		echo "$output"
		failures=$((failures + 1))
	elif [ "$expected" = fail ] && { [ "$status" -eq 0 ] || ! grep -qF "$file" <<<"$output" \
		|| ! grep -qF "$named" <<<"$output"; }; then
		echo "FAILED: $planted in $file should fail naming the file and \"$named\", but (status $status):"
		echo "$output"
		failures=$((failures + 1))
	fi

	if [ "$existed" -eq 1 ]; then
		mv "$path.original" "$path"
	else
		rm "$path"
	fi
}

# The copy itself must pass, or every case below would prove nothing.
if ! "$top/scripts/check-includes.sh" "$copy/src"; then
	echo "FAILED: the unchanged tree does not pass"
	exit 1
fi

for entry in "${cases[@]}"; do
	IFS='|' read -r expected file planted named <<<"$entry"
	run_case "$expected" "$file" "$planted" "$named"
done

if [ "$failures" -ne 0 ]; then
	echo "check-includes-test: $failures case(s) failed"
	exit 1
fi
echo "check-includes-test: ${#cases[@]} cases"
