# What the libFuzzer targets share. Each is a project of its own, built apart
# from the main one with clang and not run by ctest; it includes this file
# right after its project() line.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz targets need clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
endif()

get_filename_component(RACINE "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

# A static library of the whole foundation, with the serialisable classes
# above it that need nothing else of it, and the sources given after the name
# (paths below the source root), compiled for the fuzzer with the sanitizers.
function(vt_bibliotheque_fuzz nom)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${RACINE}/foundation/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/(bench|fuzz)/")
  list(APPEND sources "${RACINE}/services/impl/DictionnaireFlux.cpp")
  foreach(source IN LISTS ARGN)
    list(APPEND sources "${RACINE}/${source}")
  endforeach()
  find_package(Threads REQUIRED)
  find_package(pugixml REQUIRED)
  find_package(CURL REQUIRED)
  add_library(${nom} STATIC ${sources})
  target_include_directories(${nom} PUBLIC "${RACINE}")
  target_compile_options(${nom} PUBLIC -g -O1 ${sanitizers} -fsanitize=fuzzer-no-link)
  target_link_options(${nom} PUBLIC ${sanitizers})
  target_link_libraries(${nom} PUBLIC Threads::Threads pugixml::pugixml CURL::libcurl)
endfunction()
