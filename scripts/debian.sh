# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by scripts/package and the package test: the Debian source tree of a release, and the
# checks of what Debian's tools built from it. Needs ROOT, the top of the repository.

# The Debian archive this machine uses, and its security archive.
debian_mirror() {
    archive_uri '/debian-security\|/security\.' -v http://deb.debian.org/debian
}
debian_security_mirror() {
    archive_uri '/debian-security\|/security\.' "" http://deb.debian.org/debian-security
}
archive_uri() { # PATTERN GREP-OPTION FALLBACK
    local uri
    uri=$({
        sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources
        sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) .*/\2/p' /etc/apt/sources.list /etc/apt/sources.list.d/*.list
    } 2>/dev/null | grep '^https\?://.*debian' | grep ${2:+"$2"} -e "$1" | head -n1)
    echo "${uri:-$3}"
}

# apt's sources for the release SUITE from the same archives.
debian_sources() { # SUITE
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n\n' \
        "$(debian_mirror)" "$1" "$1" /usr/share/keyrings/debian-archive-keyring.gpg
    printf 'Types: deb\nURIs: %s\nSuites: %s-security\nComponents: main\nSigned-By: %s\n' \
        "$(debian_security_mirror)" "$1" /usr/share/keyrings/debian-archive-keyring.gpg
}

NUMBROOK_VERSION=$(sed -n 's/^project(Numbrook VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")

# Makes in OUT the source release as Debian's upstream tarball numbrook_VERSION.orig.tar.xz, and
# beside it the unpacked tree with debian/ from the same commit; prints the tree's path. COMMIT
# "worktree" takes the tracked files as they are now, uncommitted changes included.
debian_source_tree() { # OUT COMMIT
    local out=$1 commit=$2 tarball tree
    if [ "$commit" = worktree ]; then
        # A commit of the work tree, made without touching the work tree or the index.
        commit=$(git -C "$ROOT" stash create)
        commit=${commit:-HEAD}
    fi
    commit=$(git -C "$ROOT" rev-parse "$commit")
    tarball=$("$ROOT/scripts/release" "$commit" "$out" 2>/dev/null)
    mv "$tarball" "$out/numbrook_$NUMBROOK_VERSION.orig.tar.xz"
    tree=$out/numbrook-$NUMBROOK_VERSION
    rm -rf "$tree"
    tar -xJf "$out/numbrook_$NUMBROOK_VERSION.orig.tar.xz" -C "$out"
    # debian/ is left out of the release; a tree of its own escapes that rule.
    git -C "$ROOT" archive --prefix=debian/ "$commit:debian" | tar -x -C "$tree"
    echo "$tree"
}

# The binary's hardening, as Debian's default flags with hardening=+all make it: a position-
# independent executable, relocations read-only after start and bound at once, stack protection.
check_hardening() { # BINARY
    local header dynamic segments symbols
    header=$(readelf -h "$1") dynamic=$(readelf -d "$1") segments=$(readelf -lW "$1") symbols=$(nm -D "$1")
    [[ $header == *"DYN (Position-Independent Executable"* ]] || { echo "not PIE"; return 1; }
    [[ $dynamic == *BIND_NOW* ]] || { echo "no BIND_NOW"; return 1; }
    [[ $segments == *GNU_RELRO* ]] || { echo "no RELRO"; return 1; }
    [[ $symbols == *__stack_chk_fail* ]] || { echo "no stack protector"; return 1; }
}

# The first entry of debian/changelog says what the first release of CHANGELOG.md says: the same
# version (with the Debian revision 1), the same date and the same items.
check_changelog() { # TREE
    local tree=$1 release date
    release=$(sed -n 's/^## \([^ ]*\) (\(.*\))$/\1 \2/p' "$tree/CHANGELOG.md" | head -n1)
    [ "$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)" = "${release% *}-1" ] ||
        { echo "debian/changelog is not at release ${release% *}-1"; return 1; }
    date=$(date -u -d "$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Date)" +%F)
    [ "$date" = "${release#* }" ] || { echo "debian/changelog is dated $date, the release ${release#* }"; return 1; }
    diff <(awk '/^## /{n++; next} n == 1' "$tree/CHANGELOG.md" | sed -e '/^$/d' -e 's/^  /    /' -e 's/^- /  * /') \
        <(awk 'NR > 2 && /^ -- /{exit} NR > 2' "$tree/debian/changelog" | sed '/^$/d') ||
        { echo "the items of debian/changelog differ from CHANGELOG.md (above)"; return 1; }
}
