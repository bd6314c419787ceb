#!/bin/sh
# The player's messages and their catalogues:
#   pot       po/tesmar.pot holds exactly the messages marked TR() / N_() in src/
#             (make pot writes it), and the window's files hold no player text
#             left unmarked;
#   complete  po/zh.po translates every message of the pot, none fuzzy.
# Usage: catalogue_test.sh SOURCE_DIR pot|complete
set -u
src=$1
what=$2
cd "$src" || exit 2
fail=0

case $what in
pot)
    tmp=$(mktemp -d) || exit 2
    trap 'rm -rf "$tmp"' EXIT
    # shellcheck disable=SC2046
    xgettext --from-code=UTF-8 --language=C++ --keyword=TR --keyword=N_ --add-location=file \
        --package-name=tesmar --package-version=1.0 -o "$tmp/sources.pot" \
        $(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort) 2>/dev/null || { echo "xgettext failed"; exit 1; }
    if ! msgcmp --use-untranslated po/tesmar.pot "$tmp/sources.pot"; then
        echo "FAIL: the sources mark messages po/tesmar.pot does not hold: run make pot"
        fail=1
    fi
    if ! msgcmp --use-untranslated "$tmp/sources.pot" po/tesmar.pot; then
        echo "FAIL: po/tesmar.pot holds messages the sources no longer mark: run make pot"
        fail=1
    fi
    # A text of two or more words in the files that draw the window, not
    # marked: the player would read it in English whatever the language.
    # Standard error, the trace and a line ending in "// not shown" are not the
    # player's reading.
    for f in src/main/Window*.cpp src/main/GameFacts.cpp src/platform/sdl/GameOverlay.cpp \
             src/platform/sdl/PauseMenu.cpp src/platform/sdl/SdlMessageBoxes.cpp; do
        [ -f "$f" ] || continue
        grep -n '"[A-Za-z][A-Za-z'"'"',.!?:]* [A-Za-z]' "$f" |
            grep -v -e 'TR("' -e 'N_("' -e 'std::cerr' -e '^[0-9]*: *<<' -e '^[0-9]*: *//' \
                    -e 'record("' -e '// not shown' -e 'error = ' > "${tmp}/unmarked" || true
        if [ -s "${tmp}/unmarked" ]; then
            echo "FAIL: $f shows the player text not marked TR() or N_():"
            sed 's/^/  /' "${tmp}/unmarked"
            fail=1
        fi
    done
    # The core's words for the player are templates of platform/PlayerMessages.h.
    if grep -rn 'MessageBox("[A-Za-z]' src; then
        echo "FAIL: a message box of the core with literal English: make it a template of PlayerMessages.h"
        fail=1
    fi
    ;;
complete)
    stats=$(msgfmt --check --statistics -o /dev/null po/zh.po 2>&1) || { echo "$stats"; exit 1; }
    echo "$stats"
    case $stats in
    *untranslated* | *fuzzy*) echo "FAIL: po/zh.po is not complete"; fail=1 ;;
    esac
    if ! msgcmp po/zh.po po/tesmar.pot; then
        echo "FAIL: po/zh.po lacks messages of po/tesmar.pot: run make pot and translate them"
        fail=1
    fi
    ;;
*)
    echo "usage: $0 SOURCE_DIR pot|complete"
    exit 2
    ;;
esac
[ $fail = 0 ] && echo "ok"
exit $fail
