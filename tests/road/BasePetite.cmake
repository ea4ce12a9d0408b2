# The converted small base laid as the "step 3" base of a road folder of its
# own, the folder emptied first (run with -DDOSSIER=... -DBASE=...).
file(REMOVE_RECURSE "${DOSSIER}")
file(MAKE_DIRECTORY "${DOSSIER}/config")
file(COPY_FILE "${BASE}" "${DOSSIER}/etape-3.vlt")
