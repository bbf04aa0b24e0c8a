# Reads the figures scripts/bench.sh collected (Google Benchmark's CSV form of every
# program) after the limits file (bench/limits.txt), prints each figure and each ratio of
# a measure to its baseline and each figure that has a limit of its own, and exits 1 when
# one passes its limit. A goal beside a limit (a fourth field, a fifth for a figure) is
# reported, "goal not yet met" when the figure is above it, and never fails the run: the
# limit is what the project holds on a loaded machine, the goal what it works towards.
#
#   awk -F, -f scripts/bench-ratios.awk bench/limits.txt figures.csv
FNR == NR {
  # The limits: measure, baseline, limit and an optional goal, blank-separated; or
  # "figure", a measure's whole name, the figure ("time", in the measure's unit, or a
  # counter), its limit and an optional goal. # starts a comment.
  sub(/#.*/, "")
  fields = split($0, field, " ")
  if (field[1] == "figure" && fields >= 4) own[++owned] = field[2] " " field[3] " " field[4] " " (fields >= 5 ? field[5] : "-")
  else if (fields >= 3) limits[++count] = field[1] " " field[2] " " field[3] " " (fields >= 4 ? field[4] : "-")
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
  cpu[name] = time
  figure[name, "time"] = time
  for (i = 11; i <= NF; ++i) if ($i != "") figure[name, header[i]] = $i
}
# The verdict's words after a figure: its limit and goal, and which of them it passes.
# A limit "-" is no limit: the figure is reported, beside its goal when it has one.
function verdict(value, limit, goal,    text) {
  if (limit == "-") text = "(no limit" (goal != "-" ? ", goal " goal : "") ")"
  else text = "(limit " limit (goal != "-" ? ", goal " goal : "") ")"
  if (limit != "-" && value > limit + 0) text = text " OVER THE LIMIT"
  else if (goal != "-" && value > goal + 0) text = text " goal not yet met"
  return text
}
function over(value, limit) { return limit != "-" && value > limit + 0 }
END {
  status = 0
  for (n = 1; n <= count; ++n) {
    split(limits[n], limit, " ")
    for (kind in cpu) {
      if (kind !~ ("/" limit[1] "$")) continue
      base = kind; sub("/" limit[1] "$", "/" limit[2], base)
      if (!(base in cpu) || cpu[base] == 0) continue  # a measure without a baseline is only reported
      ratio = cpu[kind] / cpu[base]
      printf "ratio %-40s %10.3f %s\n", kind " / " limit[2], ratio, verdict(ratio, limit[3], limit[4])
      if (over(ratio, limit[3])) status = 1
    }
  }
  for (n = 1; n <= owned; ++n) {
    split(own[n], limit, " ")
    if (!((limit[1], limit[2]) in figure)) continue
    value = figure[limit[1], limit[2]]
    printf "limit %-40s %10.3f %s\n", limit[1] " " limit[2], value, verdict(value, limit[3], limit[4])
    if (over(value, limit[3])) status = 1
  }
  exit status
}
