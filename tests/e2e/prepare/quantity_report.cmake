# The frame of quantity_run, calculated.
pv_e2e_run(../scripts/quantity_run.scr)
