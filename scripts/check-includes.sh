#!/usr/bin/env bash
# Keeps every foreign API in its one home and the house's includes pointing down:
#   OpenGL ES headers  only in the client engine's src/opengl_ff/ and the platform's views
#                      (platform/src/sdl2/, platform/src/headless/)
#   EGL and SDL        only in the platform library
#   OpenAL             only under openAl11/ folders
#   libmpg123          only in the client engine's src/linux/Mp3Decoder.cpp
#   libvorbisfile      only in the client engine's src/shared/audio/OggVorbis.cpp
#   POSIX and Linux    only in linux/ folders
#   a header path      in one library only (an include must not resolve to either of two)
#   the set-up         a setup/ header is included only from setup/ folders and the platform
#   the ground         the shared engine's core/ includes no other area
#   platform files     the engines' linux/ folders and Os read no configuration
# Tests, benchmarks, fuzz targets and the test-support libraries are left aside. A library is
# a folder with a CMakeLists.txt and a src/ folder.
# Prints each offending file with its include and exits 1 if there is any.
#   scripts/check-includes.sh [source tree, default: the project's src/]
set -euo pipefail
export LC_ALL=C

root="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
cd "$root"

# Homes, as extended regular expressions over paths below the tree.
gles_home='^(engine/client/library/clientEngine/src/opengl_ff|platform/src/(sdl2|headless))/'
egl_sdl_home='^platform/src/'
openal_home='/openAl11/'
mpg123_home='^engine/client/library/clientEngine/src/linux/Mp3Decoder\.cpp$'
vorbisfile_home='^engine/client/library/clientEngine/src/shared/audio/OggVorbis\.cpp$'
posix_home='(^|/)linux/'
posix_headers='^(unistd|fcntl|dirent|poll|netdb|pthread|dlfcn|execinfo|termios|pwd|grp|sched|semaphore|spawn|syslog|glob|fnmatch|strings|ifaddrs|libgen|utime|wordexp|aio|mqueue)\.h$|^(sys|netinet|arpa|net|linux|asm)/'
setup_home='(^|/)setup/|^platform/'
ground='^engine/shared/library/sharedEngine/src/shared/core/'
reads_no_configuration='^engine/shared/library/sharedEngine/src/shared/core/Os\.h$|^engine/.*/src/linux/'

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"]'
# Where a library's tests and test helpers live.
aside='(^|/)(test|bench|fuzz)/|^(testSupport|clientTestSupport)/'

failures=0
offend() {
	echo "$1"
	failures=$((failures + 1))
}

while IFS=: read -r file line text; do
	file="${file#./}"
	[[ "$file" =~ $aside ]] && continue
	[[ "$text" =~ $include_line ]] || continue
	bracket="${BASH_REMATCH[1]}"
	header="${BASH_REMATCH[2]}"
	closing='"'
	[ "$bracket" = "<" ] && closing=">"
	where="$file:$line: #include $bracket$header$closing"

	home=""
	if [[ "$header" =~ ^GLES[0-9]*/ ]]; then
		home="$gles_home"
	elif [[ "$header" =~ ^EGL/|^SDL2?/|^SDL[_.] ]]; then
		home="$egl_sdl_home"
	elif [[ "$header" =~ ^AL/ ]]; then
		home="$openal_home"
	elif [ "$header" = "mpg123.h" ]; then
		home="$mpg123_home"
	elif [ "$header" = "vorbis/vorbisfile.h" ]; then
		home="$vorbisfile_home"
	elif [ "$bracket" = "<" ] && [[ "$header" =~ $posix_headers ]]; then
		home="$posix_home"
	fi
	if [ -n "$home" ] && ! [[ "$file" =~ $home ]]; then
		offend "$where: outside its home"
	fi

	[ "$bracket" = '"' ] || continue
	if [[ "$header" =~ ^shared/setup/ ]] && ! [[ "$file" =~ $setup_home ]]; then
		offend "$where: only a set-up names the set-up"
	fi
	if [[ "$file" =~ $ground ]] && [[ "$header" =~ ^shared/ ]] && ! [[ "$header" =~ ^shared/core/ ]]; then
		offend "$where: the ground includes nothing above it"
	fi
	if [[ "$file" =~ $reads_no_configuration ]] && [ "$header" = "shared/core/ConfigFile.h" ]; then
		offend "$where: a platform file reads no configuration"
	fi
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.inl' --include='*.c' --include='*.cpp' \
	--exclude-dir=test --exclude-dir=bench --exclude-dir=fuzz \
	--exclude-dir=testSupport --exclude-dir=clientTestSupport \
	'^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' . | sort -t: -k1,1 -k2,2n || true)

while IFS= read -r duplicate; do
	offend "$duplicate"
done < <(
	find . -name CMakeLists.txt -printf '%h\n' | sort | while IFS= read -r library; do
		[ -d "$library/src" ] || continue
		(cd "$library/src" && find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' \) -printf '%P\n') \
			| sed "s|\$| ${library#./}|"
	done | sort | awk '
		$1 == previous { print library "/src/" $1 " and " $2 "/src/" $1 ": one header path in two libraries" }
		{ previous = $1; library = $2 }'
)

if [ "$failures" -ne 0 ]; then
	echo "check-includes: $failures offence(s)"
	exit 1
fi
