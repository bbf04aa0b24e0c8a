# The sequences of runs over the frame of base.scr (see recalc_sequences.cmake).
set(sequences
  "none"
  "none,none"
  "none|none"
  "columns"
  "beams"
  "nodes"
  "picked"
  "full,full"
  "columns|beams,nodes"
  "picked,none|columns,beams"
  "broken_full"
  "broken_picked,broken_at_start|broken_full,columns")
