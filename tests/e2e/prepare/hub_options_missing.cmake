# A project whose options lack "AM_JDXB", as a project written without that key has:
# the node snap entry is taken out of its file, and its digest written anew.
pv_e2e_run(hub_options_missing.scr)
set(project ${WORK_DIR}/views/views.pvs)
file(READ ${project} text)
set(entry " Att1=\"AM_JDXB@节点捕捉@1\"")
string(FIND "${text}" "${entry}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the node snap option is not in ${project}")
endif()
string(REPLACE "${entry}" "" text "${text}")
file(WRITE ${project} "${text}")
# The project's digest list vouches for the file as it now is, as it would for a file
# its program wrote so.
set(list ${WORK_DIR}/views/PvProjectFiles.sha256)
file(READ ${list} digests)
file(SHA256 ${project} digest)
string(REGEX REPLACE "[0-9a-f]+  views\\.pvs\n" "${digest}  views.pvs\n" digests "${digests}")
# Its last line is the digest of the lines above it.
string(REGEX REPLACE "# list [0-9a-f]+\n$" "" digests "${digests}")
string(SHA256 own "${digests}")
file(WRITE ${list} "${digests}# list ${own}\n")
