# An older project: its gallery (file and back-up alike) lacks the drawing and slide
# libraries of the node type 梁柱节点 (index path 2\1\1), which lists equipment. No
# digest of the gallery is kept, as an older program left it; keep/older.zpf is a copy
# of that gallery, to import.
pv_e2e_run(gallery_renames.scr)
pv_e2e_strip_holder(older 2$1$1)
file(COPY_FILE ${WORK_DIR}/older/equipment.Zpf ${WORK_DIR}/older/equipment_op.Zpfbak)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/older/equipment.Zpf ${WORK_DIR}/keep/older.zpf)
pv_e2e_forget_gallery_digest(older)
