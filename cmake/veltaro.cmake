# vt_entetes_precompilees(TARGET KIND): the standard (and Qt, and test) headers
# that most units include are parsed once per build instead of once per unit,
# which was most of a unit's compile time. One small target per kind holds the
# precompiled header (cmake/pch/KIND.h) and every other target of that kind
# reuses it: one per target would put a few hundred megabytes on the disk for
# each test program. The header is named with angle brackets so that the
# generated file holds no absolute path and ccache finds the same entries from
# any checkout (with its pch_defines and time_macros sloppiness, set in
# tools/common.sh; without them ccache only leaves these units uncached).
# The test kinds also carry the project headers most test units include
# (cmake/pch/Projet.h); the libraries' kinds carry system headers only.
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
    # The test kinds hold project headers, and a precompiled header keeps each
    # header's modification time, by which GCC knows a header met again under
    # another path. A copy that ccache made in another checkout, whose files
    # have other times, lets such a header be read twice and the unit fail
    # ("default argument given"); these few are always compiled here.
    if(genre MATCHES "^Tests")
      set_target_properties(${porteur} PROPERTIES CXX_COMPILER_LAUNCHER "")
    endif()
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
    vt_unite(${name})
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

# vt_tests(LIBRARY [UN_PROGRAMME] [TRANCHES n] [A_PART sub-folder...] [EXCLUDE
# sub-folder...]): every sub-folder of the current tests folder that holds
# .cpp files becomes one GoogleTest program, test_<library>_<subfolder>; the
# sub-folders under EXCLUDE test a library of their own and have their own
# CMakeLists.txt. With UN_PROGRAMME the whole folder is one program,
# test_<library>, but for the sub-folders under A_PART, which keep a program
# of their own: a test unit's fixed cost (the precompiled header, the inline
# code of the standard library, GoogleTest and the bases it instantiates
# again) was most of a small program's, and grouped (VT_UNITE) the sources of
# one program share it. CTest runs each test of a program in a process of its
# own, but with TRANCHES n the top program's tests run in n processes, each
# given its share by GoogleTest.
function(vt_tests library)
  cmake_parse_arguments(ARG "QT;UN_PROGRAMME" "TRANCHES" "EXCLUDE;A_PART" ${ARGN})
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  set(groups "")
  set(joints "")
  foreach(child ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND NOT child IN_LIST ARG_EXCLUDE)
      if(ARG_UN_PROGRAMME AND NOT child IN_LIST ARG_A_PART)
        list(APPEND joints ${child})
      else()
        list(APPEND groups ${child})
      endif()
    endif()
  endforeach()
  list(APPEND groups ".")
  foreach(group ${groups})
    if(group STREQUAL ".")
      file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
      foreach(joint ${joints})
        file(GLOB_RECURSE sources_jointes CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${joint}/*.cpp")
        list(APPEND sources ${sources_jointes})
      endforeach()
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
      vt_unite(${exe})
      vt_lie_qt(avec_qt ${library})
      if(ARG_QT OR avec_qt)
        vt_entetes_precompilees(${exe} TestsQt)
      else()
        vt_entetes_precompilees(${exe} Tests)
      endif()
      if(ARG_TRANCHES AND group STREQUAL ".")
        # The program's own tests run many to a process, as the program runs
        # many sessions in one: one process per test hid faults of a session
        # left behind by the one before. GoogleTest shares them out
        # (GTEST_SHARD_INDEX) so that CTest still runs a few at once.
        math(EXPR derniere "${ARG_TRANCHES} - 1")
        foreach(tranche RANGE ${derniere})
          math(EXPR numero "${tranche} + 1")
          add_test(NAME ${exe}.tranche${numero}sur${ARG_TRANCHES} COMMAND ${exe})
          set_tests_properties(${exe}.tranche${numero}sur${ARG_TRANCHES} PROPERTIES TIMEOUT 900
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_TRANCHES};GTEST_SHARD_INDEX=${tranche}")
        endforeach()
      else()
        gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
      endif()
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
  vt_unite(${name})
  vt_lie_qt(avec_qt ${ARG_DEPENDS})
  if(avec_qt)
    vt_entetes_precompilees(${name} TestsQt)
  else()
    vt_entetes_precompilees(${name} Tests)
  endif()
endfunction()

# vt_tests_qt(LIBRARY [options of vt_tests]): vt_tests for a library of widgets. Each test program
# starts its own QApplication on the offscreen platform (tests/ui/MainQt.cpp)
# and drives the widgets with QTest.
function(vt_tests_qt library)
  # Qt's imported targets are seen only where Qt is looked for.
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  vt_tests(${library} QT ${ARGN})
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

# vt_unite(TARGET): with VT_UNITE on, the target's units are compiled in
# groups: one generated unit includes up to VT_UNITE_TAILLE sources of one
# folder (VT_UNITE_TAILLE_ESSAIS for test programs and bases), so that what
# every unit pays again (its headers, the inline bodies of the bases and
# templates it uses, the precompiled header's loading) is paid once per group.
# Run at the end of the calling folder, so that sources added or marked after
# the call count. A source stays a unit of its own when it is marked
# SKIP_UNITY_BUILD_INCLUSION (set_source_files_properties in the folder that
# makes the target), when it has options or definitions of its own, or when it
# is generated; a target whose VT_UNITE_TAILLE property is 1 is not grouped
# (a smaller size for one target is set the same way). A library whose
# VT_UNITE_ENSEMBLE property is on is one set whatever its folders, as a
# program is: a group then mixes its sub-folders' sources, and a unit's fixed
# cost (the project headers parsed again, the inline code generated again) is
# paid once per group rather than once per sub-folder. Each group file includes its sources by their path from the
# top of the tree (found through -I on the top folder, which every target
# has), never by an absolute path: the file is then the same from any
# checkout and ccache finds it under its CCACHE_BASEDIR. A file is rewritten
# only when its list changes, so a configure rebuilds nothing else.
option(VT_UNITE "Compile each target's units in groups (fewer, larger units)" OFF)
set(VT_UNITE_TAILLE 10 CACHE STRING "Most sources of a library in one group")
set(VT_UNITE_TAILLE_ESSAIS 16 CACHE STRING "Most sources of a test program in one group")
function(vt_unite cible)
  if(VT_UNITE)
    # A deferred call reads its arguments when it runs: the name goes in now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL vt_unite_grouper [[${cible}]])")
  endif()
endfunction()
function(vt_unite_grouper cible)
  get_target_property(genre ${cible} TYPE)
  get_target_property(taille ${cible} VT_UNITE_TAILLE)
  if(NOT taille AND DEFINED VT_UNITE_TAILLE_${cible})
    set(taille ${VT_UNITE_TAILLE_${cible}})
  endif()
  if(NOT taille)
    if(genre STREQUAL "EXECUTABLE" OR cible MATCHES "^essai_")
      set(taille ${VT_UNITE_TAILLE_ESSAIS})
    else()
      set(taille ${VT_UNITE_TAILLE})
    endif()
  endif()
  set(sortie "${CMAKE_CURRENT_BINARY_DIR}/vt_unite/${cible}")
  if(taille LESS 2)
    file(REMOVE_RECURSE "${sortie}")
    return()
  endif()
  get_target_property(sources ${cible} SOURCES)
  get_target_property(dossier_cible ${cible} SOURCE_DIR)
  get_target_property(un_ensemble ${cible} VT_UNITE_ENSEMBLE)
  # The sources to group, by set: a program's sources are one set (its
  # folder and the shared main), a library's are one set per folder.
  set(ensembles "")
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(IS_ABSOLUTE "${source}")
      set(chemin "${source}")
    else()
      set(chemin "${dossier_cible}/${source}")
    endif()
    cmake_path(NORMAL_PATH chemin)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${chemin}" NORMALIZE dans_l_arbre)
    if(NOT dans_l_arbre)
      continue()
    endif()
    # A source another target of this folder grouped already is marked
    # HEADER_FILE_ONLY by that grouping, not by its folder.
    get_source_file_property(groupee "${source}" VT_UNITE_GROUPEE)
    set(a_part FALSE)
    set(proprietes SKIP_UNITY_BUILD_INCLUSION GENERATED COMPILE_OPTIONS
                   COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
    if(NOT groupee)
      list(APPEND proprietes HEADER_FILE_ONLY)
    endif()
    foreach(propriete ${proprietes})
      get_source_file_property(valeur "${source}" ${propriete})
      if(valeur)
        set(a_part TRUE)
      endif()
    endforeach()
    if(a_part)
      continue()
    endif()
    cmake_path(RELATIVE_PATH chemin BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE relatif)
    if(genre STREQUAL "EXECUTABLE" OR un_ensemble)
      set(ensemble "${cible}")
    else()
      cmake_path(GET relatif PARENT_PATH ensemble)
    endif()
    string(MAKE_C_IDENTIFIER "e_${ensemble}" cle)
    if(NOT DEFINED ${cle})
      list(APPEND ensembles ${ensemble})
      set(${cle} "")
      set(${cle}_sources "")
    endif()
    list(APPEND ${cle} "${relatif}")
    list(APPEND ${cle}_sources "${source}")
  endforeach()
  # A library's folders of one source each are gathered into one more set.
  set(e_reste "")
  set(e_reste_sources "")
  set(gardes "")
  foreach(ensemble ${ensembles})
    string(MAKE_C_IDENTIFIER "e_${ensemble}" cle)
    list(LENGTH ${cle} n)
    if(n EQUAL 1)
      list(APPEND e_reste ${${cle}})
      list(APPEND e_reste_sources ${${cle}_sources})
    else()
      list(APPEND gardes ${ensemble})
    endif()
  endforeach()
  list(SORT gardes)
  list(APPEND gardes reste)
  file(GLOB anciens "${sortie}/*.cpp")
  set(faits "")
  foreach(ensemble ${gardes})
    string(MAKE_C_IDENTIFIER "e_${ensemble}" cle)
    list(LENGTH ${cle} n)
    if(n LESS 2)
      continue()
    endif()
    # Groups of even size: ceil(n / taille) of them.
    math(EXPR groupes "(${n} + ${taille} - 1) / ${taille}")
    list(SORT ${cle})
    string(MAKE_C_IDENTIFIER "${ensemble}" nom)
    set(debut 0)
    foreach(g RANGE 1 ${groupes})
      math(EXPR fin "${n} * ${g} / ${groupes}")
      set(texte "// Generated: sources of ${cible} compiled as one unit.\n")
      set(i ${debut})
      while(i LESS fin)
        list(GET ${cle} ${i} relatif)
        string(APPEND texte "#include \"${relatif}\"\n")
        math(EXPR i "${i} + 1")
      endwhile()
      set(debut ${fin})
      set(fichier "${sortie}/${nom}_${g}.cpp")
      file(CONFIGURE OUTPUT "${fichier}" CONTENT "${texte}")
      target_sources(${cible} PRIVATE "${fichier}")
      list(APPEND faits "${fichier}")
    endforeach()
    # The grouped sources stay in the target, for moc and the editors, but
    # are no longer compiled alone.
    set_source_files_properties(${${cle}_sources} PROPERTIES HEADER_FILE_ONLY ON VT_UNITE_GROUPEE ON)
  endforeach()
  # Groups of an earlier configure that are no more.
  if(anciens)
    list(REMOVE_ITEM anciens ${faits})
  endif()
  if(anciens)
    file(REMOVE ${anciens})
  endif()
endfunction()
