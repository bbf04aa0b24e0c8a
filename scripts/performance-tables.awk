# Writes a performance note again with its current figures made from the record of the
# last whole run of scripts/bench.sh (bench/last-run.txt, which scripts/bench-ratios.awk
# fills): the lines between the note's two markers
#
#   <!-- figures of <program> [<program> ...] from bench/last-run.txt, written by scripts/bench.sh -->
#   <!-- end of the figures scripts/bench.sh writes -->
#
# become the run's date, commit, core and load, a table of the programs' figures and one
# of their limits and goals with each verdict. "every program" in the first marker gives
# the verdicts of all programs, each with its program (docs/performance/README.md). The rest
# of the note is copied as it is; a record of no run yet (its comment alone) says so.
# Exits 1, naming it, on a program a recorded run has no figures of, or a first marker
# without its end.
#
#   awk -f scripts/performance-tables.awk bench/last-run.txt note.md > new-note.md
BEGIN { FS = "\t" }
FNR == NR {
  if ($1 == "run") { started = $2; ended = $3; commit = $4; core = $5; cores = $6; fewest = $7; most = $8; status = $9 }
  else if ($1 == "figure") { figures[$2] = figures[$2] "| `" $3 "` | " $4 " " $5 " " $6 " | " cell($7) " |\n" }
  else if ($1 == "check") {
    checks[$2] = checks[$2] "| " what($3) " | " $4 " | " terms($5, $6) " | " $7 " |\n"
    every = every "| " what($3) " | " $4 " | " terms($5, $6) " | " $7 " | `" $2 "` |\n"
  }
  else if ($1 == "digest") {
    said = $3 == "same" ? "the same as the kept digest" : "differ from the kept digest"
    digest[$2] = "The bills of the benchmark building: " said ".\n"
    everyDigest = digest[$2]
  }
  next
}
FNR == 1 { inside = 0 }
/^<!-- figures of .* from bench\/last-run\.txt, written by scripts\/bench\.sh -->$/ {
  print
  programs = $0
  sub(/^<!-- figures of /, "", programs); sub(/ from bench\/last-run\.txt.*$/, "", programs)
  printf "%s", block(programs)
  inside = 1
  next
}
/^<!-- end of the figures scripts\/bench\.sh writes -->$/ { inside = 0 }
!inside { print }
END {
  if (inside) { print FILENAME ": its figures' first marker has no end marker" > "/dev/stderr"; failed = 1 }
  exit failed
}

# A table cell: its bars escaped.
function cell(text) { gsub(/\|/, "\\|", text); return text }
function what(check,    kind, rest) {
  kind = check; sub(/ .*/, "", kind)
  rest = check; sub(/^[a-z]+ /, "", rest)
  return kind " `" cell(rest) "`"
}
function terms(limit, goal) {
  if (limit == "-") return goal == "-" ? "reported only" : "goal " goal
  return limit (goal == "-" ? "" : "; goal " goal)
}
function header() {
  return sprintf("The last whole run of `scripts/bench.sh`, %s to %s (UTC) at commit %s, on core %s of %d " \
                 "while the machine's other work loaded %s to %s cores; its verdict: %s.\n\n",
                 started, ended, commit, core, cores, fewest, most,
                 status == 0 ? "every limit measured held (exit 0)" : "a limit passed (exit " status ")")
}
function block(programs,    text, count, name, n) {
  if (started == "") return "No whole run of `scripts/bench.sh` is recorded yet: the next one writes these figures.\n"
  text = header()
  if (programs == "every program") {
    text = text "| limit or goal | figure | limit; goal | verdict | program |\n|---|---|---|---|---|\n" every
    if (everyDigest != "") text = text "\n" everyDigest
    return text
  }
  count = split(programs, name, " ")
  text = text "| measure | figure | counters |\n|---|---|---|\n"
  for (n = 1; n <= count; ++n) {
    if (!(name[n] in figures)) {
      print FILENAME ": the last whole run has no figures of " name[n] > "/dev/stderr"
      failed = 1
    }
    text = text figures[name[n]]
  }
  limits = ""
  for (n = 1; n <= count; ++n) limits = limits checks[name[n]]
  if (limits != "") text = text "\n| limit or goal | figure | limit; goal | verdict |\n|---|---|---|---|\n" limits
  for (n = 1; n <= count; ++n) if (name[n] in digest) text = text "\n" digest[name[n]]
  return text
}
