# vt_entetes_precompilees(TARGET KIND): the standard (and Qt, and test) headers
# that most units include are parsed once per build instead of once per unit,
# which was most of a unit's compile time. One small target per kind holds the
# precompiled header (cmake/pch/KIND.h) and every other target of that kind
# reuses it: one per target would put a few hundred megabytes on the disk for
# each test program. The header is named with angle brackets so that the
# generated file holds no absolute path and ccache finds the same entries from
# any checkout (with its pch_defines and time_macros sloppiness, set in
# tools/common.sh; without them ccache only leaves these units uncached).
#
# GCC takes a precompiled header only where the unit is compiled with the same
# code-generation flags and defines every macro the header tests the same way,
# and refuses it otherwise with a -Winvalid-pch warning (the unit is then only
# slower). Hence one kind per flag set: whatever links Qt is compiled
# position-independent (-fPIC, from Qt's targets), so a target that reaches Qt
# through its libraries takes the Qt kind even if it names no Qt package; and
# QtTest is kept out of the test header, because Qt6::Test defines
# QT_TESTCASE_BUILDDIR with the folder of each test program and <QTest> tests it.
option(VT_PCH "Precompile the standard, Qt and test headers" ON)
set(vt_pch_paquets_Std "")
set(vt_pch_paquets_Qt Qt6::Widgets)
set(vt_pch_paquets_Tests GTest::gtest GTest::gmock)
set(vt_pch_paquets_TestsQt Qt6::Widgets GTest::gtest GTest::gmock)

# vt_lie_qt(OUT target...): OUT is true when one of the targets, or a library
# they link, is one of Qt's. Libraries are declared in dependency order, so
# everything a target links is known when it is asked.
function(vt_lie_qt sortie)
  set(${sortie} FALSE PARENT_SCOPE)
  set(a_voir ${ARGN})
  set(vus "")
  while(a_voir)
    list(POP_FRONT a_voir cible)
    if(cible MATCHES "^Qt6::")
      set(${sortie} TRUE PARENT_SCOPE)
      return()
    endif()
    if(cible IN_LIST vus OR NOT TARGET ${cible})
      continue()
    endif()
    list(APPEND vus ${cible})
    get_target_property(alias ${cible} ALIASED_TARGET)
    if(alias)
      list(APPEND a_voir ${alias})
    endif()
    get_target_property(liens ${cible} INTERFACE_LINK_LIBRARIES)
    if(liens)
      list(APPEND a_voir ${liens})
    endif()
    get_target_property(genre ${cible} TYPE)
    if(NOT genre STREQUAL "INTERFACE_LIBRARY")
      get_target_property(liens ${cible} LINK_LIBRARIES)
      if(liens)
        list(APPEND a_voir ${liens})
      endif()
    endif()
  endwhile()
endfunction()
function(vt_entetes_precompilees cible genre)
  if(NOT VT_PCH)
    return()
  endif()
  set(porteur vt_pch_${genre})
  if(NOT TARGET ${porteur})
    # Made in the first folder that asks, where the packages it links are known.
    set(vide "${CMAKE_BINARY_DIR}/vt_pch/${genre}.cpp")
    if(NOT EXISTS "${vide}")
      file(WRITE "${vide}" "// Carries the precompiled header of its kind.\n")
    endif()
    add_library(${porteur} STATIC "${vide}")
    target_include_directories(${porteur} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${porteur} PRIVATE ${vt_pch_paquets_${genre}})
    target_precompile_headers(${porteur} PRIVATE "<cmake/pch/${genre}.h>")
  endif()
  target_precompile_headers(${cible} REUSE_FROM ${porteur})
endfunction()

# vt_library(NAME [DEPENDS lib...] [PACKAGES target...] [EXCLUDE sub-folder...])
# One static library per source folder: every .cpp below the folder belongs to
# it, except those of the sub-folders named under EXCLUDE (libraries of their own).
function(vt_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PACKAGES;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  # Headers are listed too, so that moc sees every Q_OBJECT header.
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  list(FILTER sources EXCLUDE REGEX "/(bench|fuzz)/")
  list(FILTER headers EXCLUDE REGEX "/(bench|fuzz)/")
  foreach(sous ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sous}/")
    list(FILTER headers EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sous}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    # moc's own rule runs again only when a header it already read changes:
    # when a file comes or goes, its stamp is removed so that it runs over the
    # library again and a new Q_OBJECT class gets its meta-object.
    string(REPLACE ";" "\n" liste "${sources};${headers}")
    set(fichier_liste "${CMAKE_CURRENT_BINARY_DIR}/${name}_fichiers.txt")
    set(ancienne_liste "")
    if(EXISTS "${fichier_liste}")
      file(READ "${fichier_liste}" ancienne_liste)
    endif()
    if(NOT ancienne_liste STREQUAL liste)
      file(WRITE "${fichier_liste}" "${liste}")
      file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
    endif()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_PACKAGES})
    vt_lie_qt(avec_qt ${ARG_PACKAGES} ${ARG_DEPENDS})
    if(avec_qt)
      vt_entetes_precompilees(${name} Qt)
    else()
      vt_entetes_precompilees(${name} Std)
    endif()
  else()
    # A folder whose code has not landed yet (or is headers only).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} ${ARG_PACKAGES})
  endif()
endfunction()

# vt_tests(LIBRARY [EXCLUDE sub-folder...]): every sub-folder of the current
# tests folder that holds .cpp files becomes one GoogleTest program,
# test_<library>_<subfolder>; the sub-folders under EXCLUDE test a library of
# their own and have their own CMakeLists.txt.
function(vt_tests library)
  cmake_parse_arguments(ARG "QT" "" "EXCLUDE" ${ARGN})
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  set(groups "")
  foreach(child ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND NOT child IN_LIST ARG_EXCLUDE)
      list(APPEND groups ${child})
    endif()
  endforeach()
  list(APPEND groups ".")
  foreach(group ${groups})
    if(group STREQUAL ".")
      file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
      set(exe "test_${library}")
    else()
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${group}/*.cpp")
      string(REPLACE "/" "_" suffix "${group}")
      set(exe "test_${library}_${suffix}")
    endif()
    get_property(socles GLOBAL PROPERTY VT_SOCLES_SOURCES)
    if(socles)
      list(REMOVE_ITEM sources ${socles})
    endif()
    if(sources)
      add_executable(${exe} ${sources})
      target_link_libraries(${exe} PRIVATE ${library} GTest::gtest GTest::gtest_main GTest::gmock)
      target_include_directories(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
      vt_lie_qt(avec_qt ${library})
      if(ARG_QT OR avec_qt)
        vt_entetes_precompilees(${exe} TestsQt)
      else()
        vt_entetes_precompilees(${exe} Tests)
      endif()
      gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
  endforeach()
endfunction()

# vt_socle_essai(NAME SOURCES file... DEPENDS lib...): a test base (fixture)
# whose bodies are compiled once into a small library, instead of inline in
# every test unit that includes its header: parsing and compiling those bodies
# was most of such a unit's time. Its sources are left out of the test program
# of their folder; every program whose tests use the base links NAME. Called
# before the vt_tests of its folder.
function(vt_socle_essai name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  set(absolus "")
  foreach(source ${ARG_SOURCES})
    list(APPEND absolus "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VT_SOCLES_SOURCES ${absolus})
  add_library(${name} STATIC ${absolus})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} GTest::gtest GTest::gmock)
  vt_lie_qt(avec_qt ${ARG_DEPENDS})
  if(avec_qt)
    vt_entetes_precompilees(${name} TestsQt)
  else()
    vt_entetes_precompilees(${name} Tests)
  endif()
endfunction()

# vt_tests_qt(LIBRARY): vt_tests for a library of widgets. Each test program
# starts its own QApplication on the offscreen platform (tests/ui/MainQt.cpp)
# and drives the widgets with QTest.
function(vt_tests_qt library)
  # Qt's imported targets are seen only where Qt is looked for.
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  vt_tests(${library} QT)
  get_property(cibles DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(cible ${cibles})
    if(cible MATCHES "^test_${library}")
      target_sources(${cible} PRIVATE "${PROJECT_SOURCE_DIR}/tests/ui/MainQt.cpp")
      target_link_libraries(${cible} PRIVATE Qt6::Test)
    endif()
  endforeach()
endfunction()

# vt_images(TARGET NAME FOLDER): every PNG of the folder compiled into the
# target's resources under ":/vt/images/", each named by its file name
# without extension, so that ChargerImageRessource finds it by that name.
# The caller has found Qt.
function(vt_images cible nom dossier)
  file(GLOB images CONFIGURE_DEPENDS "${dossier}/*.png")
  foreach(image ${images})
    get_filename_component(base ${image} NAME_WE)
    set_source_files_properties(${image} PROPERTIES QT_RESOURCE_ALIAS "${base}")
  endforeach()
  qt_add_resources(${cible} ${nom} PREFIX "/vt/images" BASE "${dossier}" FILES ${images})
endfunction()
