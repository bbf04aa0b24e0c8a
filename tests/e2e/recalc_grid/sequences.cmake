# The sequences of runs over the frame of base.scr (see recalc_sequences.cmake): full
# runs again, in one host run and after a reopening, and runs over some kinds, none of
# which may change the order of rows the bills' keys cannot tell apart, or of the
# handles of a row.
set(sequences
  "full,full"
  "full|full"
  "beams"
  "columns|beams")
