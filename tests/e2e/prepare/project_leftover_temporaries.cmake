# A project, with what a save killed half-way leaves ("<file>.pvtmp.XXXXXX") and
# files of other forms that only look like it.
pv_e2e_run(project_leftover_temporaries.scr)
foreach(name p.pvs.pvtmp.Ab12Cd main.dwg.pvtmp.x7Yz0Q notes.tmp.Ab12Cd p.pvs.pvtmp.Ab12 notes.pvtmp.txt)
  file(WRITE ${WORK_DIR}/t/${name} "half\n")
endforeach()
