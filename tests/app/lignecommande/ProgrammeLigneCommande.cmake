# Runs the built program with command lines that end it before Qt starts and
# checks the status and the first line of what it writes. The test sets no
# display: a program that went on to open a window would fail instead.
function(essayer statut attendu)
  execute_process(COMMAND "${PROGRAMME}" ${ARGN} RESULT_VARIABLE obtenu OUTPUT_VARIABLE sortie
                  ERROR_VARIABLE erreurs TIMEOUT 30)
  string(REGEX REPLACE "\n.*" "" premiere "${sortie}${erreurs}")
  if(NOT obtenu STREQUAL statut OR NOT premiere MATCHES "${attendu}")
    message(FATAL_ERROR "${ARGN}: status ${obtenu} (expected ${statut}), first line \"${premiere}\" "
                        "(expected to match \"${attendu}\")")
  endif()
endfunction()

essayer(0 "^Usage : veltaro \\[options\\] \\[BASE\\]$" --help)
essayer(0 "^VELTARO 7\\.0\\.[0-9]+\\.[0-9]+$" --version)
essayer(2 "^veltaro : l'option --fermer-apres attend un nombre de millisecondes .*, pas « abc »$" --fermer-apres abc)
essayer(2 "^veltaro : option inconnue « --inconnue »" --inconnue)
essayer(2 "^veltaro : la base « base-absente.vlt » n'existe pas$" base-absente.vlt)
essayer(2 "^veltaro : argument inattendu « b.vlt » : une seule base peut être nommée$" a.vlt b.vlt)
