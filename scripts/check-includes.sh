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

# Where a library's tests and test helpers live.
aside='(^|/)(test|bench|fuzz)/|^(testSupport|clientTestSupport)/'

failures=0
offend() {
	echo "$1"
	failures=$((failures + 1))
}

# One perl pass over every include line (a shell loop took seconds a run); the rules are the
# same expressions as above, handed over in the environment.
export gles_home egl_sdl_home openal_home mpg123_home vorbisfile_home posix_home posix_headers \
	setup_home ground reads_no_configuration aside
while IFS= read -r offence; do
	offend "$offence"
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.inl' --include='*.c' --include='*.cpp' \
	--exclude-dir=test --exclude-dir=bench --exclude-dir=fuzz \
	--exclude-dir=testSupport --exclude-dir=clientTestSupport \
	'^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' . | sort -t: -k1,1 -k2,2n | perl -ne '
	BEGIN { our %e = map { $_ => qr/$ENV{$_}/ } qw(gles_home egl_sdl_home openal_home mpg123_home
		vorbisfile_home posix_home posix_headers setup_home ground reads_no_configuration aside) }
	our %e;
	chomp;
	my ($file, $line, $text) = split /:/, $_, 3;
	$file =~ s{^\./}{};
	next if $file =~ $e{aside};
	next unless $text =~ /^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"]/;
	my ($bracket, $header) = ($1, $2);
	my $closing = $bracket eq "<" ? ">" : "\"";
	my $where = "$file:$line: #include $bracket$header$closing";
	my $home;
	if ($header =~ m{^GLES[0-9]*/}) { $home = $e{gles_home} }
	elsif ($header =~ m{^EGL/|^SDL2?/|^SDL[_.]}) { $home = $e{egl_sdl_home} }
	elsif ($header =~ m{^AL/}) { $home = $e{openal_home} }
	elsif ($header eq "mpg123.h") { $home = $e{mpg123_home} }
	elsif ($header eq "vorbis/vorbisfile.h") { $home = $e{vorbisfile_home} }
	elsif ($bracket eq "<" && $header =~ $e{posix_headers}) { $home = $e{posix_home} }
	print "$where: outside its home\n" if defined $home && $file !~ $home;
	next unless $bracket eq "\"";
	print "$where: only a set-up names the set-up\n" if $header =~ m{^shared/setup/} && $file !~ $e{setup_home};
	print "$where: the ground includes nothing above it\n"
		if $file =~ $e{ground} && $header =~ m{^shared/} && $header !~ m{^shared/core/};
	print "$where: a platform file reads no configuration\n"
		if $file =~ $e{reads_no_configuration} && $header eq "shared/core/ConfigFile.h";
' || true)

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
