# Project folders as a user receives them from another program (no digest of the
# gallery kept): keep/ holds the good gallery and each one as it was left.
pv_e2e_run(gallery_received.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep ${WORK_DIR}/elsewhere ${WORK_DIR}/unpacked)
file(COPY_FILE ${WORK_DIR}/crafted/equipment.Zpf ${WORK_DIR}/keep/good.Zpf)
# Another project's drawing, where a crafted index points.
file(WRITE ${WORK_DIR}/elsewhere/main.dwg "another project's drawing\n")
file(COPY_FILE ${WORK_DIR}/elsewhere/main.dwg ${WORK_DIR}/keep/elsewhere.dwg)

# Packs the unpacked gallery into keep/<name>.Zpf and puts it in the project.
function(pack_gallery name project)
  file(GLOB entries RELATIVE ${WORK_DIR}/unpacked ${WORK_DIR}/unpacked/*)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK_DIR}/keep/${name}.Zpf --format=zip ${entries}
    WORKING_DIRECTORY ${WORK_DIR}/unpacked COMMAND_ERROR_IS_FATAL ANY)
  file(COPY_FILE ${WORK_DIR}/keep/${name}.Zpf ${WORK_DIR}/${project}/equipment.Zpf)
  pv_e2e_forget_gallery_digest(${project})
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/keep/good.Zpf
  WORKING_DIRECTORY ${WORK_DIR}/unpacked COMMAND_ERROR_IS_FATAL ANY)
set(library ${WORK_DIR}/unpacked/PvSteelEquipment.equ)
file(READ ${library} good_library)

# A type at the top of the library whose index climbs from the gallery's folder (five
# levels below the case's folder: tmp/pvtemp.*/parvexsteel1/p/equipment) to another
# project's drawing.
string(REGEX REPLACE "(<设备库[^>]*>)"
  "\\1<外来类型 classtype=\"4_3\" nodename=\"外来类型\" nodeindex=\"/../../../../../elsewhere/main\" itemname=\"新类型\"/>"
  crafted_library "${good_library}")
if(crafted_library STREQUAL good_library)
  message(FATAL_ERROR "the library has no root element to craft")
endif()
file(WRITE ${library} "${crafted_library}")
pack_gallery(crafted crafted)

# The library cut in half.
string(LENGTH "${good_library}" length)
math(EXPR half "${length} / 2")
string(SUBSTRING "${good_library}" 0 ${half} half_library)
file(WRITE ${library} "${half_library}")
pack_gallery(half half)

# An archive without entries: its end record alone.
file(REMOVE_RECURSE ${WORK_DIR}/unpacked)
string(ASCII 80 75 5 6 end_record)
file(WRITE ${WORK_DIR}/keep/empty.Zpf "${end_record}")
execute_process(COMMAND truncate -s 22 ${WORK_DIR}/keep/empty.Zpf COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${WORK_DIR}/keep/empty.Zpf ${WORK_DIR}/empty/equipment.Zpf)
pv_e2e_forget_gallery_digest(empty)
