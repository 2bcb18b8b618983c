# Sourced by ./play and ./check from the project's root.

# The packages of apt-packages.txt, by the headings above them. Only the fuzz build needs the section "Fuzzing".
# usage: wanted_packages [fuzzing]
wanted_packages() {
    awk -v fuzzing="${1:-}" '/^#/ { inFuzzing = $0 ~ /^# Fuzzing/; next } NF && (fuzzing || !inFuzzing)' \
        apt-packages.txt
}

# usage: install_missing_packages [fuzzing]
install_missing_packages() {
    local wanted missing=() package sudo=
    wanted=$(wanted_packages "${1:-}")
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. Varnok needs the equivalents of these Debian packages:" $wanted
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local asRoot="As root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. $asRoot" >&2
            return 1
        fi
        # A password is asked for only where someone can type it; sudo's refusal alone would not say what to do.
        if ! sudo -n true 2>/dev/null && ! { [ -t 0 ] && sudo -v; }; then
            echo "sudo does not let you install: ${missing[*]}. $asRoot" >&2
            return 1
        fi
        sudo=sudo
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [ "$preset" = fuzz ]; then
        install_missing_packages fuzzing || return
    fi
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    ninja -C "build/$preset" "$@"
}
