# The sequences of runs over the building of base.scr (see recalc_sequences.cmake):
# picked members and nodes of every kind, and runs over some kinds, none of which may
# move a part to another member or change the order of a formula's terms.
set(sequences
  "picked_rafter"
  "picked_columns"
  "picked_nodes"
  "picked_mixed"
  "columns"
  "nodes,picked_rafter"
  "columns|picked_columns,rods"
  "picked_mixed|picked_nodes,columns"
  "broken_full|picked_columns,broken_full")
