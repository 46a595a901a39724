#!/usr/bin/env bash
# The demo environment backed up on one computer and restored on another, then compared.
#
#   tests/restore/demo-round-trip.sh SOURCE_DIR BUILD_DIR
#
# "Quelle" is a Wine prefix with the demo user (zentrova-demo) and its unattended backup. "Ziel" is
# a fresh prefix whose user keeps Documents and AppData elsewhere (moved shell folders), with
# Outlook, Firefox (one profile, never used) and Chrome installed and no mail profile. The backup
# is restored there with 'zentrova-cli restore' and compared with what the source holds: data
# files byte for byte, the profile's registry tree value by value (data-file paths turned into the
# new ones), accounts through our reader, option keys, signatures, templates, own files, Firefox's
# bookmarks (through Python's sqlite3) and Chrome's profiles.
set -euo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$build/restore-round-trip
wine=("$src/scripts/wine.sh")
cli=$build/src/cli/zentrova-cli.exe
demo=$build/demo/zentrova-demo.exe
double=$build/tests/doubles/Office16/OUTLOOK.EXE
password=Geheim-Rundreise-7
fail=0

step() { printf '\n== %s\n' "$*"; }
differs() { echo "UNTERSCHIED: $*" >&2; fail=1; }
run() { local dir=$1; shift; "${wine[@]}" run "$dir" "$@" </dev/null | tr -d '\r'; }
unix() { realpath -m "$("${wine[@]}" run "$1" winepath.exe -u "$2" </dev/null | tr -d '\r')"; }
regexport() { # DIR KEY FILE: the key as a Version 5.00 file (UTF-16), converted to UTF-8
  run "$1" "$cli" reg export --unicode "$2" "$(wz "$3.utf16")" >/dev/null
  iconv -f UTF-16 -t UTF-8 "$3.utf16" | tr -d '\r' >"$3"
}
wz() { echo "Z:${1//\//\\}"; }

rm -rf "$work"
mkdir -p "$work/quelle" "$work/ziel" "$work/vergleich"
trap '"${wine[@]}" stop "$work/quelle" >/dev/null 2>&1 || true; "${wine[@]}" stop "$work/ziel" >/dev/null 2>&1 || true' EXIT

step "Quelle: Demo-Umgebung und Sicherung"
"${wine[@]}" start "$work/quelle" >/dev/null
mapfile -t lines < <(run "$work/quelle" "$demo" files)
for line in "${lines[@]}"; do
  printf '%s\t%s\n' "${line%$'\t'*}" "$(unix "$work/quelle" "${line##*$'\t'}")"
done | python3 "$src/demo/make-data-files.py" 12M
ZENTROVA_DEMO_PASSWORD=$password run "$work/quelle" "$demo" create --outlook "$(wz "$double")" >"$work/create.txt"
task=$(sed -n 's/^Aufgabendatei: //p' "$work/create.txt")
run "$work/quelle" "$cli" backup "$task" >"$work/backup.txt" || { cat "$work/backup.txt"; exit 1; }
archive=$(sed -n 's/^Sicherungsdatei: //p' "$work/backup.txt" | tail -1)
cp "$(unix "$work/quelle" "$archive")" "$work/Sicherung.zentrova"
quelle_c=$work/quelle/wineprefix/drive_c
user=$(cd "$quelle_c/users" && ls -d */ | grep -v -e Public -e '^Default' | head -1)
user=${user%/}
run "$work/quelle" "$cli" profiles >"$work/vergleich/profile-quelle.txt"
run "$work/quelle" "$cli" accounts Büro >"$work/vergleich/konten-quelle.txt"
"${wine[@]}" stop "$work/quelle" >/dev/null

step "Ziel: ein anderer Computer"
"${wine[@]}" start "$work/ziel" >/dev/null
ziel_c=$work/ziel/wineprefix/drive_c
mkdir -p "$ziel_c/Andere/Dokumente" "$ziel_c/Andere/AppData/Roaming" "$ziel_c/Andere/AppData/Local"
firefox_profile="Profiles/z1e2l3x4.default-release"
mkdir -p "$ziel_c/Andere/AppData/Roaming/Mozilla/Firefox/$firefox_profile"
printf '[Profile0]\r\nName=default-release\r\nIsRelative=1\r\nPath=%s\r\nDefault=1\r\n\r\n[General]\r\nStartWithLastProfile=1\r\n' \
  "$firefox_profile" >"$ziel_c/Andere/AppData/Roaming/Mozilla/Firefox/profiles.ini"
double_win=$(wz "$double")
cat >"$work/ziel.reg" <<EOF
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders]
"Personal"="C:\\\\Andere\\\\Dokumente"
"AppData"="C:\\\\Andere\\\\AppData\\\\Roaming"
"Local AppData"="C:\\\\Andere\\\\AppData\\\\Local"

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE]
@="${double_win//\\/\\\\}"

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\StartMenuInternet\\FIREFOX.EXE]
@="Mozilla Firefox"

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\StartMenuInternet\\Google Chrome]
@="Google Chrome"
EOF
run "$work/ziel" regedit.exe /s "$(wz "$work/ziel.reg")" >/dev/null

step "Ziel: Wiederherstellung"
set +e
run "$work/ziel" "$cli" restore "$(wz "$work/Sicherung.zentrova")" --password "$password" >"$work/restore.txt"
status=$?
set -e
grep -E '^(Bericht|Status):' "$work/restore.txt" || true
[ "$status" -eq 0 ] || { cat "$work/restore.txt"; differs "die Wiederherstellung endete mit $status"; exit 1; }

step "Vergleich"
# The profile as our readers see it: the same stores and AutoArchive file, each data file byte for
# byte at the place the profile now names (the default file moved to this user's Documents, the
# others in Outlook's folder for new data files); the accounts alike.
run "$work/ziel" "$cli" profiles >"$work/vergleich/profile-ziel.txt"
run "$work/ziel" "$cli" accounts Büro >"$work/vergleich/konten-ziel.txt"
python3 - "$work/vergleich" "$quelle_c" "$ziel_c" <<'PY' || fail=1
import filecmp, os, re, sys
folder, source_c, target_c = sys.argv[1:]
def files(name):
    text = open(f"{folder}/profile-{name}.txt", encoding="utf-8").read()
    block = text[text.index("  Büro"):].split("\n  Privat")[0].splitlines()
    return block[0].strip(), [re.match(r"    (.*?): (.*) \(", line).groups() for line in block[1:]]
def unix(drive_c, path):
    return os.path.join(drive_c, *path[3:].split("\\"))
(source_head, source), (target_head, target) = files("quelle"), files("ziel")
failed = source_head != target_head or len(source) < 3 or len(source) != len(target)
with open(f"{folder}/pfade.txt", "w", encoding="utf-8") as paths:
    for (label, old), (new_label, new) in zip(source, target):
        same = label == new_label and old.rsplit("\\", 1)[1] == new.rsplit("\\", 1)[1]
        same = same and filecmp.cmp(unix(source_c, old), unix(target_c, new), shallow=False)
        failed |= not same
        paths.write(f"{old}\t{new}\n")
if failed:
    print("UNTERSCHIED: Profil Büro", source_head, source, target_head, target, sep="\n  ", file=sys.stderr)
a = open(f"{folder}/konten-quelle.txt", encoding="utf-8").read()
b = open(f"{folder}/konten-ziel.txt", encoding="utf-8").read()
if a != b or "Passwort:" not in b:
    print("UNTERSCHIED: Mailkonten\n--- Quelle\n" + a + "\n--- Ziel\n" + b, file=sys.stderr)
    failed = True
sys.exit(1 if failed else 0)
PY

# Registry trees, value by value; in the profile the data-file paths may only differ as moved.
"${wine[@]}" start "$work/quelle" >/dev/null
office='HKEY_CURRENT_USER\Software\Microsoft\Office\16.0'
for key in 'Outlook\Profiles\Büro' 'Word' 'Excel' 'Outlook\Preferences' 'Outlook\Options'; do
  name=${key//\\/_}
  regexport "$work/quelle" "$office\\$key" "$work/vergleich/$name-quelle.reg"
  regexport "$work/ziel" "$office\\$key" "$work/vergleich/$name-ziel.reg"
done
python3 "$src/tests/restore/compare_reg_trees.py" "$work/vergleich" "$work/vergleich/pfade.txt" || fail=1

# Files of the settings elements and the own files.
roam_q=$quelle_c/users/$user/AppData/Roaming
roam_z=$ziel_c/Andere/AppData/Roaming
for folder in Microsoft/Signatures Microsoft/Templates; do
  diff -r "$roam_q/$folder" "$roam_z/$folder" >/dev/null || differs "$folder"
done
docs_q=$quelle_c/users/$user/Documents
docs_z=$ziel_c/Andere/Dokumente
while IFS= read -r own; do
  [ -n "$own" ] || continue
  rel=${own#"C:\\users\\$user\\Documents\\"}
  rel=${rel%\\\*.\*}
  rel=${rel//\\//}
  if [ -d "$docs_q/$rel" ]; then diff -r "$docs_q/$rel" "$docs_z/$rel" >/dev/null || differs "eigene Dateien $rel"
  else cmp -s "$docs_q/$rel" "$docs_z/$rel" || differs "eigene Datei $rel"; fi
done < <(iconv -f UTF-16 -t UTF-8 "$roam_q/Zentrova/filesbackup.lst" | tr -d '\r')

# Firefox: the bookmarks of the backed-up default profile in the target's only profile.
python3 - "$roam_q/Mozilla/Firefox" "$roam_z/Mozilla/Firefox/$firefox_profile/places.sqlite" <<'PY' || fail=1
import glob, sqlite3, sys
source = glob.glob(sys.argv[1] + "/Profiles/*.default-release/places.sqlite")[0]
def bookmarks(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    rows = db.execute("SELECT b.title, p.url FROM moz_bookmarks b JOIN moz_places p ON p.id = b.fk "
                      "ORDER BY b.id").fetchall()
    db.close()
    return rows
if not bookmarks(source) or bookmarks(source) != bookmarks(sys.argv[2]):
    print("UNTERSCHIED: Firefox-Lesezeichen", bookmarks(source), file=sys.stderr)
    sys.exit(1)
PY
for f in Default/Bookmarks "Profile 1/Bookmarks"; do
  cmp -s "$quelle_c/users/$user/AppData/Local/Google/Chrome/User Data/$f" \
    "$ziel_c/Andere/AppData/Local/Google/Chrome/User Data/$f" || differs "Chrome $f"
done

[ "$fail" -eq 0 ] && echo "Die Wiederherstellung stimmt mit der Quelle überein."
exit "$fail"
