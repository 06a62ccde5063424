#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, AddressSanitizer, UBSan) in the
# sanitizer build folder build-sanitize/ (see scripts/sanitize.sh), seeds their
# corpora from the demo store's real answers and runs them.
#
#   scripts/fuzz.sh build               configure and build every harness
#   scripts/fuzz.sh seed                write the seed corpora
#   scripts/fuzz.sh run TARGET SECONDS  fuzz one target (its corpus grows in
#                                       build-sanitize/corpus/TARGET; a crash
#                                       input lands in build-sanitize/artifacts/TARGET)
#
# Targets: catalog-product catalog-batch search reviews storefronts app-list
# property-list hull image. Crash inputs worth keeping go to fuzz/crashes/TARGET/,
# which the normal test suite replays (FuzzReplay tests).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$root/build-sanitize
targets=(catalog-product catalog-batch search reviews storefronts app-list property-list hull image)

build() {
  bash scripts/sanitize.sh configure
  cmake --build "$build" --parallel "${JOBS:-6}" --target vitrolan-demo-store \
    $(printf 'fuzz-%s ' "${targets[@]}")
}

# A one-page PDF with a filled rounded shape on a transparent page, written
# out by hand (offsets in the cross-reference table are counted exactly).
write_pdf() {
  python3 - "$1" <<'PY'
import sys
content = b"0 0 0 rg 10 10 m 50 10 l 50 50 l 10 50 l h f"
objects = [
    b"<< /Type /Catalog /Pages 2 0 R >>",
    b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 60 60] /Contents 4 0 R >>",
    b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream",
]
out = bytearray(b"%PDF-1.4\n")
offsets = []
for i, body in enumerate(objects, 1):
    offsets.append(len(out))
    out += b"%d 0 obj\n" % i + body + b"\nendobj\n"
xref = len(out)
out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
for o in offsets:
    out += b"%010d 00000 n \n" % o
out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
open(sys.argv[1], "wb").write(out)
PY
}

seed() {
  local corpus=$build/corpus
  for t in "${targets[@]}"; do mkdir -p "$corpus/$t"; done

  # The demo store's answers, exactly as the program asks for them.
  local out
  out=$(mktemp)
  "$build/tools/demo-store/vitrolan-demo-store" >"$out" &
  local store=$!
  trap 'kill $store 2>/dev/null || true' RETURN
  local base=""
  for _ in $(seq 100); do
    base=$(sed -n 's/^listening on //p' "$out")
    [ -n "$base" ] && break
    sleep 0.1
  done
  [ -n "$base" ] || { echo "demo store did not start" >&2; exit 1; }
  local extend="customScreenshotsByType,customVideoPreviewsByType,customCreativeArtworks,description,promotionalText,versionHistory,installSizeByDeviceInBytes,privacy,privacyDetails,privacyPolicyUrl,supportURLForLanguage,websiteUrl,ageRating,editorialArtwork,sellerInfo,requirementsByDeviceFamily"
  local apps=(1663500001 1663500002 1663500003 1663500004)
  for id in "${apps[@]}"; do
    for platform in iphone mac; do
      for l in de en-GB; do
        curl -sf "$base/api/apps/v1/catalog/de/apps/$id?platform=$platform&additionalPlatforms=ipad,mac,watch,appletv,realityDevice&extend=$extend&views=top-in-app-purchasables&include=developer-other-apps,genres&sparseLimit%5Bapps:developer-other-apps%5D=20&l=$l" \
          >"$corpus/catalog-product/$id-$platform-$l.json" || true
      done
    done
    curl -sf "$base/api/apps/v1/catalog/de/apps/$id/reviews?offset=0&limit=20&platform=web&l=de" \
      >"$corpus/reviews/$id.json" || true
  done
  curl -sf "$base/api/apps/v1/catalog/de/apps?ids=$(IFS=,; echo "${apps[*]}")&platform=iphone&additionalPlatforms=ipad,mac" \
    >"$corpus/catalog-batch/all.json"
  curl -sf "$base/api/apps/v1/storefronts?platform=web&limit=200" >"$corpus/storefronts/all.json"
  curl -sf "$base/search?term=e&country=de&entity=software,macSoftware&limit=30" >"$corpus/search/term.json"
  for dev in 1663000001 1663000002; do
    curl -sf "$base/lookup?id=$dev&country=de&entity=software,macSoftware&limit=200" >"$corpus/search/lookup-$dev.json"
  done
  for name in icon-a/60x60bb.png icon-b/120x120bb.jpg screen-a/230x498bb.webp banner-a/64x32sr.jpg preview-a/40x30bb.png; do
    curl -sf "$base/image/$name" >"$corpus/image/$(echo "$name" | tr / -)" || true
  done

  # The same icon in the other formats Qt's image plugins read, where
  # ImageMagick is at hand (the demo store serves PNG and JPEG only).
  if command -v convert >/dev/null; then
    for format in gif bmp tiff ico webp ppm xpm; do
      convert "$corpus/image/icon-a-60x60bb.png" -resize 16x16 "$corpus/image/seed16.$format" || true
    done
  fi

  # Stored lists as the program writes them, made from the search answers.
  python3 - "$corpus/search/term.json" "$corpus/app-list/watched.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
refs = [{"id": str(r["trackId"]), "name": r["trackName"], "developer": r.get("artistName"),
         "developerID": str(r.get("artistId", "")), "iconURL": r.get("artworkUrl100"),
         "isMac": r.get("kind") == "mac-software"} for r in results if r.get("wrapperType") == "software"]
json.dump(refs, open(sys.argv[2], "w"), ensure_ascii=False, separators=(",", ":"))
PY

  # Property lists of a device type, XML and binary.
  python3 - "$corpus/property-list" <<'PY'
import plistlib, sys
folder = sys.argv[1]
capabilities = {"capabilities": {"ScreenDimensionsCapability": {"main-screen-width": 1179, "main-screen-height": 2556,
                "main-screen-scale": 3, "main-screen-pitch": 460.0}, "DeviceCornerRadius": 55.0,
                "DeviceSupportsDynamicIsland": True}}
profile = {"framebufferMask": "mask", "sensorBarImage": "sensor", "chromeIdentifier": "com.apple.dt.devicekit.chrome.phone13",
           "modelIdentifier": "iPhone15,2", "supportedProductFamilyIDs": [1], "minRuntimeVersionString": "16.0",
           "maxRuntimeVersion": 4294967295, "data": b"\x00\x01", "negative": -1, "text\ufeff": "\ufeffwert"}
for name, value in (("capabilities", capabilities), ("profile", profile)):
    open(f"{folder}/{name}.xml", "wb").write(plistlib.dumps(value, fmt=plistlib.FMT_XML))
    open(f"{folder}/{name}.bin", "wb").write(plistlib.dumps(value, fmt=plistlib.FMT_BINARY))

# Shapes that once crashed or hung a reader, small enough for the run's
# input bound: markup a scan of tags misreads, attributes and declarations
# the XML reader multiplies, and binary lists that share, overlap or repeat.
header = b'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">'
def xml(name, body):
    open(f"{folder}/{name}.xml", "wb").write(header + body + b"</plist>\n")
for depth in (64, 65, 5000):
    xml(f"quoted-attributes-{depth}", b'<array a="/>">' * depth + b"<string>x</string>" + b"</array>" * depth)
xml("commented-closing-tags", b"<array><!-- </array> -->" * 65 + b"<string>x</string>" + b"</array>" * 65)
xml("many-attributes", b"<array" + b"".join(b' a%d=""' % i for i in range(2000)) + b"><true/></array>")
xml("flat-array", b"<array>" + b"<true/><integer>-1</integer><real>2.5</real><data>AA==</data>" * 1000 + b"</array>")
open(f"{folder}/declared-attributes.xml", "wb").write(
    b'<?xml version="1.0"?><!DOCTYPE plist [<!ATTLIST array xmlns:a CDATA "u">]><plist><array/></plist>')
open(f"{folder}/entity-expansion.xml", "wb").write(
    b'<?xml version="1.0"?><!DOCTYPE plist [<!ENTITY a "xx"><!ENTITY b "&a;&a;&a;">]><plist><string>&b;</string></plist>')

def binary(name, objects, width=4, top=0, offsets=None):
    body = bytearray(b"bplist00")
    if offsets is None:
        offsets = []
        for o in objects:
            offsets.append(len(body))
            body += o
    else:
        body += b"".join(objects)
    table = len(body)
    body += b"".join(o.to_bytes(4, "big") for o in offsets)
    body += bytes(6) + bytes([4, width]) + len(offsets).to_bytes(8, "big") + top.to_bytes(8, "big") + table.to_bytes(8, "big")
    open(f"{folder}/{name}.bin", "wb").write(bytes(body))
def array(refs, width=4):
    n = len(refs)
    head = bytes([0xA0 | n]) if n < 15 else b"\xaf\x12" + n.to_bytes(4, "big")
    return head + b"".join(r.to_bytes(width, "big") for r in refs)
binary("shared-integers", [array([1] * 60000, 1), b"\x10\x05"], width=1)
binary("integers", [array(range(1, 5001))] + [bytes([0x10, i & 0xFF]) for i in range(5000)])
binary("shared-per-level", [array([i + 1, i + 1]) for i in range(40)] + [b"\x51x"])
binary("cycle", [array([1]), array([0])])
text = b"\x5f\x12" + (50000).to_bytes(4, "big") + b"x" * 50000
binary("shared-string-table", [text], offsets=[8] * 5000)
strings = b"".join(b"\x5f\x13" + ((999 - i) * 10).to_bytes(8, "big") for i in range(1000))
head = array(range(1, 1001))
binary("overlapping-strings", [head, strings], offsets=[8] + [8 + len(head) + 10 * i for i in range(1000)])
PY

  # A hull description naming one PDF for its pieces, buttons and mask.
  local pdf
  pdf=$(mktemp)
  write_pdf "$pdf"
  {
    printf '%s' '{"images":{"sizing":{"topHeight":18,"leftWidth":19,"bottomHeight":20,"rightWidth":21},"devicePadding":{"top":1,"left":2,"bottom":3,"right":4},"composite":"piece","topLeft":"piece","left":"piece"},"paths":{"simpleOutsideBorder":{"cornerRadiusX":80}},"inputs":[{"image":"piece","anchor":"right","align":"center","onTop":true,"offsets":{"normal":{"x":-2,"y":300}}}]}'
    cat "$pdf"
  } >"$corpus/hull/full"
  rm -f "$pdf" "$out"
  echo "seeded $corpus"
}

run() {
  local target=$1 seconds=$2
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  # One process, one core; a slow input over 10 s counts as a hang, more than
  # 2 GB as a leak of memory. Leak checking stays on. The seeds stay in the
  # corpus even without new coverage: the image and PDF decoders are Qt's and
  # poppler's, which carry no coverage hooks, so the real files are the only
  # useful starting points there.
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
    UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt \
    "$build/fuzz/fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=262144 -keep_seed=1 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target/" "$build/corpus/$target"
}

case "${1:-}" in
  build) build ;;
  seed) seed ;;
  run) run "$2" "$3" ;;
  *) sed -n '2,16p' "$0"; exit 2 ;;
esac
