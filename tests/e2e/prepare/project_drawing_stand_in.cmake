# The calculated frame whose drawing lost one bit (prepare/quantity_drawing_stand_in.cmake);
# keep/ holds the drawing's back-ups too, which the last close left as the drawing was
# saved (keep/good.dwg).
include(${PREPARE_DIR}/quantity_drawing_stand_in.cmake)
foreach(name main_back_op.dwgbak main_back_cl.dwgbak)
  file(COPY_FILE ${WORK_DIR}/frame/${name} ${WORK_DIR}/keep/${name})
endforeach()
file(COPY_FILE ${WORK_DIR}/frame/main_back_cl.dwgbak ${WORK_DIR}/keep/good.dwg)
