# The case changes the solid settings of its system folder: each run starts from the
# shipped ones.
file(COPY_FILE ${PREPARE_DIR}/../../../sysdata/project/pvinfo.ini ${SYSDIR}/pvinfo.ini)
