# Reads the figures scripts/bench.sh collected (Google Benchmark's CSV form of every
# program, each after a line "pv-program,<program>,<free cores>,<cores>" that says how
# many of the machine's cores the others left free while it ran) after the limits file
# (bench/limits.txt), prints each figure, each ratio of a measure to its baseline and each
# figure that has a limit of its own, and exits 1 when one passes its limit.
#
# A limit is a ratio measured side by side in one run: it holds under the machine's load,
# or it names the free cores it needs ("free=N"), and while fewer were free the figure is
# printed "not measured: N free cores of 8 needed" instead of a verdict. A goal beside a
# limit (a fourth field, a fifth for a figure) is reported, "goal not yet met" when the
# figure is above it, and never fails the run; so is a figure whose limit is "-" (an
# absolute time: a goal, never a limit). A line "pv-digest,<program>,<same|differ>" says
# whether the bills matched their kept digest; "differ" fails the run.
#
# With -v record=<file> it also writes the run's figures and verdicts there, one a line,
# tab-separated, for scripts/performance-tables.awk:
#   figure <program> <measure> <value> <unit> <clock> <counters>
#   check <program> <what> <value> <limit> <goal> <verdict>
#   digest <program> <same|differ>
#
#   awk -F, [-v record=<file>] -f scripts/bench-ratios.awk bench/limits.txt figures.csv
FNR == NR {
  # The limits: measure, baseline, limit and an optional goal, blank-separated; or
  # "figure", a measure's whole name, the figure ("time", in the measure's unit, or a
  # counter), its limit and an optional goal; on either, "free=N" anywhere. # starts a
  # comment.
  sub(/#.*/, "")
  fields = split($0, field, " ")
  free = 0
  kept = 0
  for (i = 1; i <= fields; ++i) {
    if (field[i] ~ /^free=[0-9]+$/) { free = substr(field[i], 6) + 0; continue }
    part[++kept] = field[i]
  }
  if (part[1] == "figure" && kept >= 4) own[++owned] = part[2] " " part[3] " " part[4] " " (kept >= 5 ? part[5] : "-") " " free
  else if (kept >= 3) limits[++count] = part[1] " " part[2] " " part[3] " " (kept >= 4 ? part[4] : "-") " " free
  next
}
$1 == "pv-program" { program = $2; freeNow = $3 + 0; cores = $4 + 0; next }
$1 == "pv-digest" {
  said = $3 == "same" ? "the same as the kept digest" : "DIFFER FROM THE KEPT DIGEST"
  printf "bills of the benchmark building %s\n", said
  if ($3 != "same") digestDiffers = 1
  if (record != "") printf "digest\t%s\t%s\n", $2, $3 > record
  next
}
$1 == "name" { for (i = 11; i <= NF; ++i) { header[i] = $i; gsub(/"/, "", header[i]) } }
# A measure done once has no aggregates: its one row is its figure.
/_median"/ || /\/repeats:1[\/"]/ {
  name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/\/iterations:[0-9]+/, "", name); sub(/\/repeats:[0-9]+/, "", name)
  counter = ""
  for (i = 11; i <= NF; ++i) if ($i != "") counter = counter " " header[i] "=" $i
  label = $8; gsub(/"/, "", label)
  if (label != "") counter = counter " (" label ")"
  # Measures of wall time carry "/real_time": their figure is the real time.
  if (sub(/\/real_time$/, "", name)) { time = $3; clock = "wall" } else { time = $4; clock = "CPU" }
  printf "%-34s %10.3f %s %s%s\n", name, time, $5, clock, counter
  if (record != "") printf "figure\t%s\t%s\t%.4g\t%s\t%s\t%s\n", program, name, time, $5, clock, substr(counter, 2) > record
  if (!(name in cpu)) order[++measures] = name
  cpu[name] = time
  programOf[name] = program
  freeOf[name] = freeNow
  figure[name, "time"] = time
  for (i = 11; i <= NF; ++i) if ($i != "") figure[name, header[i]] = $i
}
# The verdict's words after a figure: its limit and goal, and which of them it passes.
# A limit "-" is no limit: the figure is reported, beside its goal when it has one.
function terms(limit, goal) {
  if (limit == "-") return "(no limit" (goal != "-" ? ", goal " goal : "") ")"
  return "(limit " limit (goal != "-" ? ", goal " goal : "") ")"
}
function verdict(value, limit, goal, needed, free) {
  if (needed > free) return sprintf("not measured: %d free core%s of %d needed (%d free)", needed, needed == 1 ? "" : "s", cores, free)
  if (limit != "-" && value > limit + 0) return "OVER THE LIMIT"
  if (goal != "-" && value > goal + 0) return "goal not yet met"
  return limit == "-" ? (goal == "-" ? "reported" : "goal met") : (goal == "-" ? "held" : "held, goal met")
}
function report(what, value, limit, goal, needed, free, program,    said) {
  said = verdict(value, limit, goal, needed, free)
  printf "%-46s %10.3f %s %s\n", what, value, terms(limit, goal), said
  if (record != "") printf "check\t%s\t%s\t%.4g\t%s\t%s\t%s\n", program, what, value, limit, goal, said > record
  if (said == "OVER THE LIMIT") status = 1
  else if (said ~ /^not measured/) ++unmeasured
}
END {
  status = 0
  for (n = 1; n <= count; ++n) {
    split(limits[n], limit, " ")
    for (m = 1; m <= measures; ++m) {
      kind = order[m]
      if (kind !~ ("/" limit[1] "$")) continue
      base = kind; sub("/" limit[1] "$", "/" limit[2], base)
      if (!(base in cpu) || cpu[base] == 0) continue  # a measure without a baseline is only reported
      free = freeOf[kind] < freeOf[base] ? freeOf[kind] : freeOf[base]
      report("ratio " kind " / " limit[2], cpu[kind] / cpu[base], limit[3], limit[4], limit[5], free, programOf[kind])
    }
  }
  for (n = 1; n <= owned; ++n) {
    split(own[n], limit, " ")
    if (!((limit[1], limit[2]) in figure)) continue
    report("limit " limit[1] " " limit[2], figure[limit[1], limit[2]], limit[3], limit[4], limit[5], freeOf[limit[1]], programOf[limit[1]])
  }
  if (digestDiffers) status = 1
  printf "verdict: %s%s\n", status ? "a limit passed" : "every limit measured held",
         unmeasured ? sprintf(" (%d not measured: too few free cores)", unmeasured) : ""
  exit status
}
