# Shared by tools/run and tools/test: configure and build one build folder.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=1
jobs=$(nproc 2>/dev/null || echo 2)

# configure_build DIR [cmake args...]
configure_build() {
  local dir=$1; shift
  cmake -S "$top" -B "$top/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$top/$dir" -j "$jobs"
}
