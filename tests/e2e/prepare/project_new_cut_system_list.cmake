# The catalogue of project_new_damaged_catalogue.cmake (HN300*150 weighing 38.7 kg/m),
# beside a digest list cut short after its first four files, as a copy broken off
# leaves it: the lines of the catalogue and of the files after it, and the list's own
# digest, are gone.
include(${PREPARE_DIR}/project_new_damaged_catalogue.cmake)
pv_e2e_own_system_file(PvSysFiles.sha256 list)
file(STRINGS ${list} lines)
list(SUBLIST lines 0 5 kept)
list(JOIN kept "\n" text)
file(WRITE ${list} "${text}\n")
