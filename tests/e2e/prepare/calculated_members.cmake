# Two columns and a beam between them, calculated once in full.
pv_e2e_run(calculated_members.scr)
