#!/usr/bin/env bash
# Builds the steel entity module, the calculation module and their tests with
# ThreadSanitizer into build-tsan/ (or $PV_TSAN_BUILD_DIR) and runs the tests of the
# paths that use worker threads: bodies built many at once (PvEntities.BodyBatch...),
# the contacts the calculation run intersects ahead and the solids it makes ahead
# (QuantityRun...ContactsIntersectedAhead..., ...SolidsMadeAhead...), a coating run's
# batches of lent solids (...ACoatingRunGivesBack...), a run that calculates one batch while the
# next is worked out (...BeamsCalculatedWhile...), the solids it takes made ahead while
# jobs run (...ASolidMadeAhead...) and the solid layer they call. Any data race reported fails the test that made it. Extra arguments replace
# the test selection given to ctest (for example -R PvEntities).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/sanitized-build.sh
build_dir=${PV_TSAN_BUILD_DIR:-build-tsan}
sanitized_build "$build_dir" "-fsanitize=thread -fno-omit-frame-pointer" -fsanitize=thread \
  --target PvEntities_tests arx_acsolid_tests QuantityRun_project_tests
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1}
if [ $# -eq 0 ]; then
  set -- -R 'PvEntities\.(BodyBatch|BodyCache|BarSkin|SquareCuts)|QuantityRun\.MemberCalculatorTest\.(ContactsIntersectedAhead|SolidsMadeAhead|ACoatingRunGivesBack|BeamsCalculatedWhile|ASolidMadeAhead)|arx\.acsolid'
fi
ctest --test-dir "$build_dir" --output-on-failure -j "${PV_JOBS:-$(nproc)}" "$@"
