# Shared by tools/run and tools/test: configure and build one build folder.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=1
# Precompiled headers are cached only with these two allowances (cmake/veltaro.cmake).
export CCACHE_SLOPPINESS=pch_defines,time_macros
jobs=$(nproc 2>/dev/null || echo 2)

# configure DIR [cmake args...]: only a folder that is not configured yet is;
# a configured one reconfigures itself when a CMakeLists.txt changes, as part
# of its build, so running cmake again would only cost every start seconds.
configure() {
  local dir=$1; shift
  if [ ! -f "$top/$dir/build.ninja" ] || [ ! -f "$top/$dir/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$top/$dir" -G Ninja "$@" >/dev/null
  fi
}

# configure_build DIR [cmake args...]
configure_build() {
  local dir=$1; shift
  configure "$dir" "$@"
  cmake --build "$top/$dir" -j "$jobs"
}
