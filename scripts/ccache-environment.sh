# Sourced by the build scripts: the compiler cache outside the checkout, where ccache itself
# keeps it (an explicit CCACHE_DIR wins), so that every clone on the machine shares it. Paths
# under the checkout reach the cache relative to it and the build folder is left out of the
# hash (the build's compiler launcher says so too), so that a clone in another folder hits.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-${HOME:-$(getent passwd "$(id -un)" | cut -d: -f6)}/.cache}/ccache}"
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=1
