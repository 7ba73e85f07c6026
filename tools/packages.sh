# The Debian 12 packages that ./run and ./check need.

program_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-wqy-microhei xdg-utils
    libsqlitecpp-dev libsqlite3-dev libgsf-1-dev zlib1g-dev libsodium-dev
)

test_packages=(
    clang-format-14 libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-xlrd python3-xlwt python3-openpyxl python3-xlsxwriter libreoffice-calc-nogui
    xvfb xauth xdotool openbox xclip
)

install_missing() {
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
