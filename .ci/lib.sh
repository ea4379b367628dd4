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
# Every build and every test run takes all of the machine's cores, unless the caller names
# fewer in these two.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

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
# Whether COMMAND... answers INPUT as the plain build/fph does, whose bytes the tests pin;
# with CRLF line ends where line_ends is CRLF, as fph.exe ends a console's lines.
answers_as_build() {
  local input=$1
  shift
  rm -rf "$scratch/expected" "$scratch/shown"
  record_dialogue "$scratch/expected" "$input" build/fph
  [[ ${line_ends-} != CRLF ]] ||
    sed -z -i 's/\n/\r\n/g' "$scratch/expected/output" "$scratch/expected/errors"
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

# The notices that the package made in build folder FOLDER carries, as its
# linked-components.json names them: licenses/NAME, one a line, in the order `sort` gives.
notices_of() {
  jq -r '.[].notices[] | "licenses/" + .' "$1/linked-components.json" |
    LC_ALL=C sort -u
}
# Whether TARBALL holds exactly its FOLDER with the FILES named, in the order `sort` gives them,
# with the player's README among them ending its lines with LF alone.
tarball_holds() {
  local tarball=$1 folder=$2 cr_lines
  shift 2
  local files=("${@/#/$folder/}")
  tar -tvzf "$tarball"
  [[ $(tar -tzf "$tarball" | LC_ALL=C sort | xargs) == "${files[*]}" ]]
  cr_lines=$(tar -xOzf "$tarball" "$folder/README" | grep -c $'\r' || true)
  ((cr_lines == 0))
}

# What is built is platforms/targets.json, one entry a target, which the stages read instead
# of listing the targets again; CMakePresets.json is written from it by tools/presets.jq.
targets=platforms/targets.json
# The presets of the targets for which the jq condition CONDITION holds, in the table's order.
targets_where() {
  jq -r ".[] | select($1) | .preset" "$targets"
}
# The COLUMN of target PRESET, its elements one a line where it is a list; nothing where the
# target has none.
target_column() {
  jq -r --arg preset "$1" --arg column "$2" '.[] | select(.preset == $preset)
    | .[$column] // empty | if type == "array" then .[] else . end' "$targets"
}
# Whether the target PRESET ships a package.
ships() {
  [[ $(target_column "$1" ships) == true ]]
}

# Fails, naming the presets that differ, when CMakePresets.json is not what tools/presets.jq
# writes from the table.
presets_follow_targets() {
  local written
  written=$(jq -r -f tools/presets.jq "$targets")
  if [[ $written == "$(<CMakePresets.json)" ]]; then
    echo "CMakePresets.json follows $targets"
    return
  fi
  echo "CMakePresets.json is not what tools/presets.jq writes from $targets in these" \
    "presets:" >&2
  jq -rn --argjson written "$written" --slurpfile committed CMakePresets.json '
    ($committed[0] | with_entries(select(.key | endswith("Presets")))) as $committed
    | ($written + $committed | keys[] | select(endswith("Presets"))) as $kind
    | ([$written[$kind][]?, $committed[$kind][]? | .name] | unique[]) as $name
    | select([$written[$kind][]? | select(.name == $name)]
             != [$committed[$kind][]? | select(.name == $name)])
    | "  \($kind | rtrimstr("Presets")) preset \($name)"' >&2
  echo "  (or only in its layout): write it again with" \
    "\`jq -r -f tools/presets.jq $targets >CMakePresets.json\`" >&2
  return 1
}

# The build folder of configure preset NAME, relative to the project's root: its own
# binaryDir, or the nearest one it inherits.
preset_folder() {
  jq -r --arg name "$1" '.configurePresets as $all
    | def preset($name): $all[] | select(.name == $name);
      def folder($name): preset($name) | .binaryDir // (.inherits | folder(.));
    folder($name) | sub("^\\$\\{sourceDir\\}/"; "") | gsub("\\$\\{presetName\\}"; $name)' \
    CMakePresets.json
}
# The fact NAME that the build in FOLDER wrote for CI in ci-facts.txt, one NAME=VALUE a line:
# the version, the packages' summary and description file, the .rpm's release, and the
# emulator, with its options as a CMake list, that runs what the build makes.
build_fact() {
  awk -v name="$2" 'index($0, name "=") == 1 { print substr($0, length(name) + 2); found = 1 }
                    END { exit !found }' "$1/ci-facts.txt"
}
# Sets `run` to the command that runs an executable of the build in FOLDER, before the
# executable's path: the emulator that its tests run under, with its options, or nothing
# where they run natively.
runner_for() {
  IFS=';' read -ra run <<<"$(build_fact "$1" emulator)"
}
# Whether each EXECUTABLE... is of the kind that the table says target PRESET builds, as `file`
# names it.
built_for() {
  local preset=$1 executable kind description
  shift
  kind=$(target_column "$preset" file)
  [[ -n $kind ]] ||
    { echo "$targets: $preset does not say what \`file\` says of its fph" >&2; return 1; }
  for executable in "$@"; do
    description=$(file -b "$executable")
    echo "$executable: $description"
    [[ $description == "$kind"* ]] || return 1
  done
}

# The file name of target PRESET's package as the table names it, for the version of the
# build in FOLDER and, for a .deb or an .rpm, the machine's architecture as dpkg or rpm
# names it.
package_name() {
  local preset=$1 folder=$2 name
  name=$(target_column "$preset" package)
  [[ -n $name ]] || { echo "$targets: $preset ships, but names no package" >&2; return 1; }
  name=${name//VERSION/$(build_fact "$folder" version)}
  case $name in
    *.deb) name=${name//ARCH/$(dpkg --print-architecture)} ;;
    *.rpm) name=${name//ARCH/$(rpm --eval '%{_arch}')} ;;
  esac
  echo "$name"
}
# Checks target PRESET's package in build-release/, which the release stage leaves: named as
# the table says, for the version of the preset's build, whole by the checksum beside it;
# then unpacks it, and checks its fph: of the kind the table says, where it says one, and
# answering as build/fph does, run as the build runs its tests. Leaves the package's path in
# `package` and the folder it unpacked, the package's own folder where it has one, in
# `unpacked`.
check_package() {
  local preset=$1 folder name executable
  folder=$(preset_folder "$preset")
  name=$(package_name "$preset" "$folder")
  package=build-release/$name
  if [[ ! -e $package ]]; then
    echo "$(basename "$0"): $preset's package $package is missing: run .ci/release first" >&2
    exit 1
  fi
  (cd build-release && cat "$name.sha256" && sha256sum -c "$name.sha256")
  unpacked=$scratch/unpacked/$preset
  rm -rf "$unpacked"
  mkdir -p "$unpacked"
  case $name in
    *.tar.gz) tar -xzf "$package" -C "$unpacked" && unpacked+=/${name%.tar.gz} ;;
    *.zip) unzip -q "$package" -d "$unpacked" && unpacked+=/${name%.zip} ;;
    *.deb) dpkg-deb -x "$package" "$unpacked" ;;
    *.rpm) rpm2cpio "$package" | (cd "$unpacked" && cpio -idm --quiet) ;;
  esac
  for executable in "$unpacked"/{usr/bin/fph,fph,fph.exe,fph.wasm} ''; do
    [[ -e $executable ]] && break
  done
  [[ -n $executable ]] || { echo "$package holds no fph" >&2; return 1; }
  [[ -z $(target_column "$preset" file) ]] || built_for "$preset" "$executable"
  runner_for "$folder"
  local line_ends=LF
  [[ $executable != *.exe ]] || line_ends=CRLF
  answers_as_build $'20\n30\n' "${run[@]}" "$executable"
  echo "$package: its fph answers${run[*]+, under ${run[*]}}"
}

# The configure presets that STAGE builds, one a line in its order, which the stage reads here
# too: each target is given its stage by the table, and the others here.
stage_presets() {
  case $1 in
    tests) printf '%s\n' default sanitize ;;
    fuzz) echo fuzz ;;
    *) targets_where ".stage == \"$1\"" ;;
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
    echo "no CI stage builds these configure presets: ${unbuilt[*]}; give each its stage in" \
      "$targets, or in .ci/lib.sh's stage_presets" >&2
    return 1
  fi
  echo "every configure preset is built by a stage"
}
# Fails, naming them, when a target that ships names no package.
every_shipped_target_named() {
  local unnamed
  unnamed=$(targets_where '.ships and (.package | not)' | xargs)
  if [[ -n $unnamed ]]; then
    echo "$targets: these targets ship, but name no package: $unnamed" >&2
    return 1
  fi
  echo "every target that ships names its package"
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
# first build runs on all CPUs but one, the second on all, each with a job for each. The user
# and group are not varied: that asks for sudo and a second account, which a builder's machine
# need not have. The second build's home is a folder that must not exist; the caches that
# would fill it (zig's) are kept in the scratch folder, shared by both builds, and whatever
# else is made there is removed.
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
     export CMAKE_BUILD_PARALLEL_LEVEL=\$(nproc)
     cmake --preset $preset -DBUILD_TESTING=OFF && cmake --build --preset $preset &&
     cpack --preset $preset" "$folder/fph[-_]*" || status=$?
  [[ $home_existed == true ]] || rm -rf /nonexistent
  return "$status"
}
