# Writes the system folder's digest list (PvSysFiles.sha256): the SHA-256 of each
# named file of the folder, in the form sha256sum reads, then the list's own digest
# on its last line ("# list <digest>", of every byte above it), as a project's list.
# cmake -DFOLDER=<system folder> "-DFILES=<path in the folder>;..." -P digest_list.cmake
set(text "# SHA-256 of the system folder's files that decide a quantity; check with: sha256sum -c PvSysFiles.sha256\n")
foreach(name IN LISTS FILES)
  file(SHA256 ${FOLDER}/${name} digest)
  string(APPEND text "${digest}  ${name}\n")
endforeach()
string(SHA256 own "${text}")
file(WRITE ${FOLDER}/PvSysFiles.sha256.tmp "${text}# list ${own}\n")
file(RENAME ${FOLDER}/PvSysFiles.sha256.tmp ${FOLDER}/PvSysFiles.sha256)
