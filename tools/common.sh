# Shared by tools/run and tools/test: configure and build one build folder.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=1
# Precompiled headers are cached only with these two allowances (cmake/veltaro.cmake).
export CCACHE_SLOPPINESS=pch_defines,time_macros
jobs=$(nproc 2>/dev/null || echo 2)

# The first build folder's options, the same whether tools/run or tools/test
# configures it first. Both folders compile each test program's sources, and
# each library folder's, a few at a time as one unit (VT_UNITE,
# cmake/veltaro.cmake): the headers every unit read again were most of the
# test command's compile time. The test code is compiled without optimisation
# (VT_ESSAIS_SANS_OPTIMISATION, the top CMakeLists.txt): optimising it was
# most of a test unit's time. The group sizes (most sources in one unit) were
# measured per folder: here a test program's sources make one unit and a
# library folder's go ten at a time; the sanitizer folder (tools/test) spends
# most of a unit's time generating code and takes fewer.
# On a machine that only checks (the CI), nobody opens the first folder's
# programs in a debugger: line tables (-g1, as in the sanitizer folder) still
# give a backtrace its files and lines, and full debug information was most of
# what its test programs weigh and of what linking them costs.
premier=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_BENCHMARKS=ON -DVT_UNITE=ON
         -DVT_ESSAIS_SANS_OPTIMISATION=ON -DVT_UNITE_TAILLE=10 -DVT_UNITE_TAILLE_ESSAIS=16)
if [ "${VT_UNE_CONSTRUCTION_A_LA_FOIS:-0}" = 1 ]; then
  premier+=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi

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
