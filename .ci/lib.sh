# shellcheck shell=bash
# What the stages share, sourced by each: the project root as the working folder, a scratch
# folder removed at the end, with the account made to build in it, and the checks they make
# of an executable.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scratch=$(mktemp -d)
another_builder=
clean_up() {
  if [[ -n $another_builder ]]; then
    userdel "$another_builder" || echo "the account $another_builder is left: userdel it" >&2
  fi
  rm -rf "$scratch"
}
trap clean_up EXIT

# Whether EXECUTABLE needs the shared libraries NEEDED, in that order, and no other.
needs_libraries() {
  local executable=$1 expected=$2 needed
  needed=$(readelf -d "$executable" | sed -n 's/^.*(NEEDED).*\[\(.*\)\]$/\1/p' | xargs)
  echo "$executable needs $needed"
  [[ $needed == "$expected" ]]
}
# Whether the executable given needs the C library and nothing else.
needs_only_c_library() {
  needs_libraries "$1" libc.so.6
}

# Installs zig as tools/zig pins it, from the lock file's integrity, with no install scripts
# run, and names it in ZIG, where tools/zig/package.json says npm puts it.
install_zig() {
  npm ci --prefix tools/zig --ignore-scripts --no-audit --no-fund
  ZIG=$PWD/tools/zig/$(jq -r .config.zig tools/zig/package.json)
  export ZIG
  "$ZIG" version
}

# Makes the account another_builder, made for one stage and removed when it ends, whose
# folder is $scratch/another and its home $scratch/another/home, where zig keeps its cache.
# The scratch folder lets it through to its own, and nothing more.
make_another_builder() {
  another_builder=fph-builder-$$
  useradd --system --user-group --no-create-home --home-dir "$scratch/another/home" \
    --shell /usr/sbin/nologin "$another_builder"
  mkdir -p "$scratch/another/home"
  chown -R "$another_builder:" "$scratch/another"
  chmod 0711 "$scratch"
}
# Runs COMMAND... as another_builder, under a umask that lets no one else read what it makes,
# in its home, with the environment of this stage but for the folders that are this account's
# own.
as_another_builder() {
  runuser -u "$another_builder" -- env --unset=TMPDIR --unset=XDG_CACHE_HOME \
    --unset=ZIG_GLOBAL_CACHE_DIR --unset=ZIG_LOCAL_CACHE_DIR \
    bash -c 'umask 077 && cd && exec "$@"' as_another_builder "$@"
}
# Makes the packages of each PRESET named in a clone of SOURCE (a git bundle) in FOLDER.
make_packages_in() {
  local source=$1 folder=$2 preset
  shift 2
  git clone --quiet "$source" "$folder"
  cd "$folder"
  for preset in "$@"; do
    cmake --preset "$preset" -DBUILD_TESTING=OFF
    cmake --build --preset "$preset"
    cpack --preset "$preset"
  done
}
# Makes the packages of each PRESET named twice, in clones of the last commit in two folders,
# $scratch/clone and $scratch/another/clone, dated by that commit, so that the two can be
# compared. The second is made at the same time by another account, made for it, under a
# umask that lets no one else read what is made. Both clone a bundle of the commit, since git
# refuses to read a repository of another owner's, and use one copy of zig (ZIG, where it is
# set) that both can read. What each build shows is shown once both are done.
make_packages_twice() {
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
  make_another_builder
  local source=$scratch/another/source.bundle status=0 another_status=0
  git bundle create --quiet "$source" HEAD
  chmod 0644 "$source"
  if [[ -n ${ZIG-} ]]; then
    cp -r "$(dirname "$ZIG")" "$scratch/zig"
    ZIG=$scratch/zig/$(basename "$ZIG")
  fi
  (make_packages_in "$source" "$scratch/clone" "$@") >"$scratch/clone.log" 2>&1 &
  as_another_builder bash -c "set -euo pipefail; $(declare -f make_packages_in)"'
    make_packages_in "$@"' make_packages_in "$source" "$scratch/another/clone" "$@" \
    >"$scratch/another.log" 2>&1 || another_status=$?
  wait $! || status=$?
  cat "$scratch/clone.log"
  echo "=== made by $another_builder, under umask 077:"
  cat "$scratch/another.log"
  ((status == 0 && another_status == 0))
}
# The packaging SETTING as CMake wrote it in the first clone's FOLDER, which must have one.
package_setting() {
  local folder=$1 setting=$2 value
  value=$(sed -n "s/^set($setting \"\\(.*\\)\")\$/\\1/p" "$scratch/clone/$folder/CPackConfig.cmake")
  [[ -n $value ]] && echo "$value"
}
# The version as CMake made it from project(), in the packaging configuration of the first
# clone's FOLDER.
package_version() {
  package_setting "$1" CPACK_PACKAGE_VERSION
}
# Whether PACKAGE, a path in the clones, came out the same byte for byte in both, and passes
# the checksum beside it.
made_the_same_twice() {
  local package=$1
  cmp "$scratch/clone/$package" "$scratch/another/clone/$package"
  (cd "$scratch/clone/$(dirname "$package")" && cat "$(basename "$package").sha256" &&
     sha256sum -c "$(basename "$package").sha256")
}

# Runs the dialogue on INPUT with COMMAND... (fph itself, or fph under a tool) and keeps what
# it shows on each stream and its exit status in FOLDER.
record_dialogue() {
  local folder=$1 input=$2
  shift 2
  mkdir -p "$folder"
  local status=0
  printf '%s' "$input" | "$@" >"$folder/output" 2>"$folder/errors" || status=$?
  echo "$status" >"$folder/status"
}
# Dialogues whose bytes and status every other build of fph must show as build/fph does: with
# a rate, each message, both numbers on one line, the bases, the largest rate and a console's
# line ends.
# shellcheck disable=SC2034 # read by the stages that source this file
dialogues=($'20\n30\n' $'20 30\n' $'20\nabc\n' $'20\n-30\n' '' $'abc\n' $'0\n30\n' $'20\n'
           $'0x14\n036\n' $'1\n35791395\n' $'20\r\n30\r\n')
# Whether COMMAND... answers INPUT as the plain build/fph does, whose bytes the tests pin.
answers_as_build() {
  local input=$1
  shift
  rm -rf "$scratch/expected" "$scratch/shown"
  record_dialogue "$scratch/expected" "$input" build/fph
  record_dialogue "$scratch/shown" "$input" "$@"
  diff -r "$scratch/expected" "$scratch/shown"
}
# Whether COMMAND... tells a refused output on INPUT, its standard output the full device, as
# build/fph does, with the same status.
refuses_as_build() {
  local input=$1
  shift
  local expected shown expected_status=0 shown_status=0
  expected=$(printf '%s' "$input" | build/fph 2>&1 >/dev/full) || expected_status=$?
  shown=$(printf '%s' "$input" | "$@" 2>&1 >/dev/full) || shown_status=$?
  echo "$expected (status $expected_status)"
  [[ $shown == "$expected" && $shown_status == "$expected_status" ]]
}

# The notices that the package made in build folder FOLDER of the first clone carries, as its
# linked-components.json names them: licenses/NAME, one a line, in the order `sort` gives.
notices_of() {
  jq -r '.[].notices[] | "licenses/" + .' "$scratch/clone/$1/linked-components.json" |
    LC_ALL=C sort -u
}
# Whether TARBALL holds exactly its FOLDER with the FILES named, in the order `sort` gives them,
# with the player's README among them ending its lines with LF alone; then unpacks it into
# $scratch/unpacked.
tarball_holds() {
  local tarball=$1 folder=$2 cr_lines
  shift 2
  local files=("${@/#/$folder/}")
  tar -tvzf "$tarball"
  [[ $(tar -tzf "$tarball" | LC_ALL=C sort | xargs) == "${files[*]}" ]]
  cr_lines=$(tar -xOzf "$tarball" "$folder/README" | grep -c $'\r' || true)
  ((cr_lines == 0))
  mkdir -p "$scratch/unpacked"
  tar -xzf "$tarball" -C "$scratch/unpacked"
}

# The builds are the presets of CMakePresets.json, which the stages read instead of listing
# them again. presets_jq starts a jq program over the configure presets with the functions
# preset(NAME) and parents(NAME), those it inherits directly.
# shellcheck disable=SC2016 # the $ names are jq's, not the shell's
presets_jq='.configurePresets as $all
  | def preset($name): $all[] | select(.name == $name);
    def parents($name): preset($name) | .inherits // empty | if type == "array" then .[] else . end;'
# The configure presets that are not hidden and inherit BASE, directly or through others, in
# the file's order.
presets_inheriting() {
  jq -r --arg base "$1" "$presets_jq"'
    def ancestors($name): parents($name) as $parent | $parent, ancestors($parent);
    $all[] | select(.hidden != true) | .name as $name
    | select([ancestors($name)] | index($base)) | $name' CMakePresets.json
}
# The build folder of configure preset NAME, relative to the project's root: its own
# binaryDir, or the nearest one it inherits.
preset_folder() {
  jq -r --arg name "$1" "$presets_jq"'
    def folder($name): preset($name) | .binaryDir // first(parents($name) | folder(.));
    folder($name) | sub("^\\$\\{sourceDir\\}/"; "") | gsub("\\$\\{presetName\\}"; $name)' \
    CMakePresets.json
}
# The value that configure preset NAME gives the cache variable VARIABLE: its own, or the
# nearest one it inherits.
preset_cache_variable() {
  jq -r --arg name "$1" --arg variable "$2" "$presets_jq"'
    def value($name):
      preset($name) | .cacheVariables[$variable] // first(parents($name) | value(.));
    value($name) // empty' CMakePresets.json
}
# Whether there is a KIND preset (build, test, package, workflow) named NAME.
has_preset() {
  jq -e --arg kind "$1Presets" --arg name "$2" '.[$kind] // [] | any(.name == $name)' \
    CMakePresets.json >/dev/null
}

# The configure presets that inherit `zig` and build for SYSTEM (linux, macos), as their
# FPH_ZIG_TARGET (ARCH-OS[-ABI]) names it.
zig_presets_for() {
  local preset target
  for preset in $(presets_inheriting zig); do
    target=$(preset_cache_variable "$preset" FPH_ZIG_TARGET)
    if [[ $target == *-"$1"* ]]; then
      echo "$preset"
    fi
  done
}
# The configure presets that STAGE builds, one a line in its order, which the stage reads here
# too: each preset is named once, where the stage that builds it is.
stage_presets() {
  case $1 in
    tests) printf '%s\n' default sanitize ;;
    fuzz) echo fuzz ;;
    windows) presets_inheriting mingw-w64 ;;
    zig-builds) zig_presets_for linux && zig_presets_for macos ;;
    wasi) echo wasi ;;
    web) echo web ;;
    rpm) echo rpm ;;
  esac
}
# Fails, naming them, when a configure preset (not hidden) is built by none of the STAGES.
every_preset_built_by() {
  local built=() each presets preset unbuilt=()
  for each in "$@"; do
    mapfile -t -O "${#built[@]}" built < <(stage_presets "$each")
  done
  mapfile -t presets < <(jq -r '.configurePresets[] | select(.hidden != true) | .name' \
    CMakePresets.json)
  for preset in "${presets[@]}"; do
    [[ " ${built[*]} " == *" $preset "* ]] || unbuilt+=("$preset")
  done
  if ((${#unbuilt[@]} > 0)); then
    echo "no CI stage builds these configure presets: ${unbuilt[*]}; give each to a stage," \
      "in .ci/lib.sh's stage_presets" >&2
    return 1
  fi
  echo "every configure preset is built by a stage"
}

# Stops the stage at once, naming the stage to run first, when PATH, which STAGE leaves, is
# missing.
needs_what_stage_leaves() {
  local stage=$1 path=$2
  if [[ ! -e $path ]]; then
    echo "$(basename "$0"): $path is missing: run .ci/$stage first" >&2
    exit 1
  fi
}

# Whether the packages of PRESET come out the same, byte for byte, from two builds under
# reprotest, which varies between them what may differ from one builder to another: the build
# path, the umask, the time zone, the locales, the environment, the number of CPUs, the time,
# the file system's order of entries, the home, the kernel's name, the host's and the domain's
# names and ASLR. Both build a clone of the last commit, dated by it as packagers are told. The
# first build runs on all CPUs but one, the second on all. The user and group are not varied:
# that asks for sudo and a second account, which a builder's machine need not have. The second
# build's home is a folder that must not exist; the caches that would fill it (zig's) are kept
# in the scratch folder, shared by both builds, and whatever else is made there is removed.
same_packages_under_reprotest() {
  local preset=$1 folder cpus home_existed=false
  folder=$(preset_folder "$preset")
  rm -rf "$scratch/reprotest-source"
  git clone --quiet . "$scratch/reprotest-source"
  cpus=$(($(nproc) > 1 ? $(nproc) - 1 : 1))
  [[ -e /nonexistent ]] && home_existed=true
  local status=0
  reprotest --verbosity=1 --no-diffoscope --min-cpus="$cpus" --vary=-user_group \
    --source-root="$scratch/reprotest-source" \
    "export SOURCE_DATE_EPOCH=\$(git log -1 --format=%ct) ZIG_GLOBAL_CACHE_DIR=$scratch/zig-cache
     cmake --preset $preset -DBUILD_TESTING=OFF && cmake --build --preset $preset &&
     cpack --preset $preset" "$folder/fph[-_]*" || status=$?
  [[ $home_existed == true ]] || rm -rf /nonexistent
  return "$status"
}
