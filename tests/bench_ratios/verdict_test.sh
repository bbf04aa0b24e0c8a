#!/bin/sh
# The benchmark script's verdict (scripts/bench-ratios.awk) on a small table of figures in
# Google Benchmark's CSV form: a ratio or a figure over its limit fails the run, one
# between its goal and its limit is reported as a goal not yet met and passes, a figure
# without a limit ("-", an absolute time) is reported beside its goal and never fails, a
# ratio without a baseline is left out; a limit that needs more free cores than the
# others left is "not measured" and neither passes nor fails; bills that differ from
# their digest fail the run. The figures and verdicts also go to the run's record.
set -u
awk_script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/limits.txt" <<'LIMITS'
# measure baseline limit goal
run      walk      10   5
large    small     12
eight    one       0.5  0.2  free=4
figure   Calc/run  peak_MiB  300  250
figure   Calc/run  time      -    20
LIMITS
figures() {  # run's CPU time, peak memory[, free cores, bills, eight threads' wall time]
  printf 'pv-program,calc,%s,8\n' "${3:-8}"
  printf 'name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,label,error_occurred,error_message,"peak_MiB"\n'
  printf '"Calc/run_median",1,%s,%s,ms,,,,,,%s\n' "$1" "$1" "$2"
  printf '"Calc/walk_median",1,10,10,ms,,,,,,\n'
  printf '"Tree/large_median",1,50,50,ms,,,,,,\n'
  printf '"Pool/one/real_time_median",1,10,10,s,,,,,,\n'
  printf '"Pool/eight/real_time_median",1,%s,50,s,,,,,,\n' "${5:-4}"
  printf 'pv-digest,bills,%s\n' "${4:-same}"
}

failed=0
check() {  # name, expected status, run's time, peak memory, expected words[, free cores, bills, eight]
  out=$(figures "$3" "$4" "${6:-8}" "${7:-same}" "${8:-4}" | awk -F, -v record="$work/record" -f "$awk_script" "$work/limits.txt" -)
  status=$?
  if [ "$status" != "$2" ] || ! printf '%s\n' "$out" | grep -q "$5"; then
    printf '%s: expected status %s and "%s", got %s:\n%s\n' "$1" "$2" "$5" "$status" "$out"
    failed=1
  fi
}

check "both met" 0 40 240 "Calc/run / walk .* 4.000 (limit 10, goal 5) held, goal met$"
check "goal not yet met" 0 80 240 "8.000 (limit 10, goal 5) goal not yet met"
check "limit passed" 1 120 240 "12.000 (limit 10, goal 5) OVER THE LIMIT"
check "figure between goal and limit" 0 40 280 "Calc/run peak_MiB .* (limit 300, goal 250) goal not yet met"
check "figure over its limit" 1 40 320 "OVER THE LIMIT"
check "absolute time above its goal" 0 40 240 "Calc/run time .* (no limit, goal 20) goal not yet met"
check "threads measured on free cores" 1 40 240 "Pool/eight / one .* 0.600 (limit 0.5, goal 0.2) OVER THE LIMIT" 4 same 6
check "threads without the free cores" 0 40 240 "0.600 (limit 0.5, goal 0.2) not measured: 4 free cores of 8 needed (3 free)" 3 same 6
check "one not measured, said in the verdict" 0 40 240 "^verdict: every limit measured held (1 not measured" 3 same 6
check "bills differ" 1 40 240 "bills of the benchmark building DIFFER FROM THE KEPT DIGEST" 8 differ
if ! grep -q "^check	calc	ratio Calc/run / walk	4	10	5	held, goal met$" "$work/record" ||
   ! grep -q "^figure	calc	Calc/run	40	ms	CPU	peak_MiB=240$" "$work/record" ||
   ! grep -q "^digest	bills	differ$" "$work/record"; then
  echo "the record lacks a figure, a verdict or the digest:"
  cat "$work/record"
  failed=1
fi
# Tree/small is missing: the ratio is not reported and does not fail.
out=$(figures 40 240 | awk -F, -f "$awk_script" "$work/limits.txt" -)
if printf '%s\n' "$out" | grep -q "Tree/large"' /'; then
  echo "a ratio without its baseline was reported"
  failed=1
fi
exit $failed
