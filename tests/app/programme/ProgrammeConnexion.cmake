# Starts the built program on the offscreen platform with a screen large
# enough, in folders of its own (configuration, data, a copy of a small base),
# and checks how each start ends: the login answered from the standard input
# opens the base; nobody connected, three wrong passwords or a small screen
# end it with status 1 and a line saying why.
# Arguments: PROGRAMME, SOURCES (this folder), TRAVAIL (a folder to use).
file(REMOVE_RECURSE "${TRAVAIL}")
file(MAKE_DIRECTORY "${TRAVAIL}/config" "${TRAVAIL}/donnees" "${TRAVAIL}/bases")
file(COPY "${SOURCES}/Petite.vlt" DESTINATION "${TRAVAIL}/bases")
set(ENV{XDG_CONFIG_HOME} "${TRAVAIL}/config")
set(ENV{XDG_DATA_HOME} "${TRAVAIL}/donnees")
# The single-instance mark lives in the runtime folder: one of its own, so that
# a program started elsewhere at the same time (another test, a planner's
# session) does not take these starts for a second instance.
file(MAKE_DIRECTORY "${TRAVAIL}/execution")
file(CHMOD "${TRAVAIL}/execution" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${TRAVAIL}/execution")
set(ecran "offscreen:configfile=${SOURCES}/EcranHorsEcran.json")

# Started from the work folder.
function(lancer plateforme entree statut attendu)
  file(WRITE "${TRAVAIL}/entree.txt" "${entree}")
  set(ENV{QT_QPA_PLATFORM} "${plateforme}")
  execute_process(COMMAND "${PROGRAMME}" ${ARGN} INPUT_FILE "${TRAVAIL}/entree.txt" RESULT_VARIABLE obtenu
                  WORKING_DIRECTORY "${TRAVAIL}"
                  OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs TIMEOUT 60)
  if(NOT obtenu STREQUAL statut OR NOT "${sortie}${erreurs}" MATCHES "${attendu}")
    message(FATAL_ERROR "${ARGN}: status ${obtenu} (expected ${statut}), output \"${sortie}${erreurs}\" "
                        "(expected to match \"${attendu}\")")
  endif()
  # Nothing asks Qt for what needs the application before it is made: Qt's
  # complaint would be printed at every start.
  if("${sortie}${erreurs}" MATCHES "instantiate the QApplication")
    message(FATAL_ERROR "${ARGN}: Qt was asked before the application existed: \"${sortie}${erreurs}\"")
  endif()
endfunction()

# Nobody answers the login: the closing timer cancels it.
lancer("${ecran}" "" 1 "Aucun utilisateur n'est connecté" --fermer-apres 300)
# Three wrong passwords.
lancer("${ecran}" "SPR\nx\nSPR\ny\nSPR\nz\nSPR\n\n" 1 "Aucun utilisateur n'est connecté"
       --connexion-sur-entree --fermer-apres 500 "${TRAVAIL}/bases/Petite.vlt")
# The offscreen platform's own screen is 800 x 600.
lancer("offscreen" "" 1 "Mauvaise résolution" --fermer-apres 300)
# The supervisor's first password is empty; the base opens and its folder is
# listed among the folders the program worked in.
lancer("${ecran}" "spr\n\n" 0 "" --connexion-sur-entree --fermer-apres 3000 "${TRAVAIL}/bases/Petite.vlt")
file(GLOB_RECURSE listes "${TRAVAIL}/donnees/*DossiersDeTravail.txt")
set(vu FALSE)
foreach(liste ${listes})
  file(READ "${liste}" contenu)
  if(contenu MATCHES "${TRAVAIL}/bases")
    set(vu TRUE)
  endif()
endforeach()
if(NOT vu)
  message(FATAL_ERROR "the base's folder is not among the folders worked in: ${listes}")
endif()

# Named by a path relative to the folder the program starts from, with a
# folder in it: the base opens as well (its folder is worked in).
file(REMOVE_RECURSE "${TRAVAIL}/donnees")
lancer("${ecran}" "spr\n\n" 0 "" --connexion-sur-entree --fermer-apres 3000 "bases/Petite.vlt")
file(GLOB_RECURSE listes "${TRAVAIL}/donnees/*DossiersDeTravail.txt")
set(vu FALSE)
foreach(liste ${listes})
  file(READ "${liste}" contenu)
  if(contenu MATCHES "${TRAVAIL}/bases")
    set(vu TRUE)
  endif()
endforeach()
if(NOT vu)
  message(FATAL_ERROR "the base named bases/Petite.vlt did not open: ${listes}")
endif()
