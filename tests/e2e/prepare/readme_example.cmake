# The README's example run whole: its frame on floor "1" calculated, with its nodes.
pv_e2e_run(${PREPARE_DIR}/../../../examples/axis_grid.scr)
