#!/bin/sh
# The launcher program on this machine, answered from standard input: the offer, the
# set-up program beside its argument, the path dialog (typed and browsed paths with
# blanks, the download link, a missing file, an answer that does not fit) and the
# installed help. The set-up program's output is read to the end of the pipe, which it
# holds until it ends, so no waiting is needed.
set -u
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PV_REGISTRY_DIR="$work/registry"
medium="$work/my media"
mkdir -p "$medium/多媒体/青麓课堂多媒体" "$work/other"
setup="$medium/多媒体/青麓课堂多媒体/setup.exe"
printf '#!/bin/sh\necho "set-up started: $0 ($# arguments)"\n' > "$setup"
chmod +x "$setup"
cp "$setup" "$work/other/my setup.exe"

failed=0
check() {  # name, expected output, actual output
    if [ "$2" != "$3" ]; then
        printf '%s: expected\n%s\n--- got\n%s\n' "$1" "$2" "$3"
        failed=1
    fi
}

got=$(printf '@msgbox yes\n' | "$launcher" "$medium/DiscRunner.exe" 2>&1)
check "beside the argument" "Parvexsoft: 是否安装配套多媒体?
set-up started: $setup (0 arguments)" "$got"

got=$(printf '@msgbox no\n' | "$launcher" "$medium/DiscRunner.exe" 2>&1)
check "declined" "Parvexsoft: 是否安装配套多媒体?" "$got"

# An answer the box has no button for is said, and the box takes its default (Yes).
got=$(printf '@msgbox maybe\n' | "$launcher" "$medium/DiscRunner.exe" 2>&1)
check "unknown answer" "Parvexsoft: 是否安装配套多媒体?
stdin:1: \"@msgbox maybe\" is not a button of the box; it takes its default
set-up started: $setup (0 arguments)" "$got"

got=$(printf '@msgbox yes\n@dialog click 1004\n@dialog set 1000 "%s"\n@dialog ok\n' "$work/other/my setup.exe" |
      "$launcher" "$work/none/DiscRunner.exe" 2>&1)
check "typed path" "Parvexsoft: 是否安装配套多媒体?
open: https://www.parvexsoft.com/download/
Dialog \"DiscRunner\" (102): OK
set-up started: $work/other/my setup.exe (0 arguments)" "$got"

got=$(printf '@dialog click 1001\n@dialog file "%s"\n@dialog ok\n' "$work/other/my setup.exe" |
      "$launcher" "$work/none/DiscRunner.exe" 2>&1)
check "browsed path" "Parvexsoft: 是否安装配套多媒体?
File dialog \"打开\": $work/other/my setup.exe
Dialog \"DiscRunner\" (102): OK
set-up started: $work/other/my setup.exe (0 arguments)" "$got"

got=$(printf '@dialog set 1000 "%s"\n@dialog ok\n' "$work/missing.exe" | "$launcher" "$work/none/DiscRunner.exe" 2>&1)
check "missing path" "Parvexsoft: 是否安装配套多媒体?
Dialog \"DiscRunner\" (102): OK
DiscRunner: no file $work/missing.exe" "$got"

# An answer that does not fit the dialog cancels it and ends the program with a fault.
got=$(printf '@dialog set 9999 x\n' | "$launcher" "$work/none/DiscRunner.exe" 2>&1; echo "exit $?")
check "unfit answer" "Parvexsoft: 是否安装配套多媒体?
Dialog \"DiscRunner\" (102): Cancel
DiscRunner: stdin:1: the dialog has no control 9999
exit 2" "$got"

# The registered help folder keeps its case: with its marker there, nothing is offered.
mkdir -p "$work/registry" "$work/Help Files"
: > "$work/Help Files/parvexcaltj.exe"
printf '[SOFTWARE\\parvexsoft\\common\\vshelp]\n"TJ18_0"="%s"\n' "$work/Help Files" > "$work/registry/machine.reg"
got=$(printf '@msgbox yes\n' | "$launcher" "$medium/DiscRunner.exe" 2>&1)
check "installed" "" "$got"
rm "$work/Help Files/parvexcaltj.exe"

got=$("$launcher" "$work/none/DiscRunner.exe" < /dev/null 2>&1)
check "no answers" "Parvexsoft: 是否安装配套多媒体?
Dialog \"DiscRunner\" (102): Cancel" "$got"
exit $failed
