# Writes CMakePresets.json from platforms/targets.json, the table of what is built:
#   jq -r -f tools/presets.jq platforms/targets.json >CMakePresets.json
# Each target gets a configure, a build and a workflow preset of its name, a test preset where
# its tests run here, and a package preset where it ships. The presets that are no target's
# (base, sanitize, fuzz and the toolchains' hidden bases) are written here, sanitize's after
# default's.

def tested: .emulator or .tests;
# The configure preset of a target: its toolchain's hidden base, its display name, the cache
# variables that its columns give, and its own settings ("configure").
def configure_preset:
  {name: .preset, inherits: (.toolchain // "base"), displayName}
  + (.configure // {} | del(.cacheVariables))
  + {cacheVariables: ({FPH_PLATFORM: .platform}
                      + if .zig_target then {FPH_ZIG_TARGET: .zig_target} else {} end
                      + if .zig_cpu then {FPH_ZIG_CPU: .zig_cpu} else {} end
                      + if .uname_m then {FPH_PROCESSOR: .uname_m[0]} else {} end
                      + if .emulator then {FPH_EMULATOR: (.emulator | join(";"))} else {} end
                      + (.configure.cacheVariables // {}))};
def test_preset:
  {name: .preset, inherits: (if .toolchain == "mingw-w64" then "windows-tests" else "tests" end),
   configurePreset: .preset};
def workflow_preset:
  .preset as $name
  | {name: $name,
     steps: (["configure", "build"] + if tested then ["test"] else [] end
             + if .workflow_packages then ["package"] else [] end
             | map({type: ., name: $name}))};

def sanitize:
  {configure: {name: "sanitize", inherits: "base",
               displayName: "AddressSanitizer and UndefinedBehaviorSanitizer build",
               cacheVariables: {CMAKE_BUILD_TYPE: "RelWithDebInfo", FPH_SANITIZE: "ON"}},
   build: {name: "sanitize", configurePreset: "sanitize"},
   test: {name: "sanitize", inherits: "tests", configurePreset: "sanitize",
          environment: {ASAN_OPTIONS: "detect_leaks=1:abort_on_error=1",
                        UBSAN_OPTIONS: "print_stacktrace=1:halt_on_error=1"}},
   workflow: ({preset: "sanitize", tests: "natively"} | workflow_preset)};
# Each target's preset of KIND, then sanitize's after default's.
def each_target(kind; target_preset):
  .[] | (target_preset, if .preset == "default" then sanitize[kind] else empty end);

def presets:
  {
    version: 6,
    cmakeMinimumRequired: {major: 3, minor: 25, patch: 0},
    configurePresets: [
      {name: "base", hidden: true, binaryDir: "${sourceDir}/build-${presetName}",
       cacheVariables: {CMAKE_COMPILE_WARNING_AS_ERROR: {type: "BOOL", value: "ON"},
                        CMAKE_BUILD_TYPE: "Release"}},
      {name: "mingw-w64", hidden: true, inherits: "base"},
      {name: "zig", hidden: true, inherits: "base", toolchainFile: "${sourceDir}/cmake/zig.cmake"},
      each_target("configure"; configure_preset),
      {name: "fuzz", inherits: "base", displayName: "libFuzzer targets, built with clang",
       cacheVariables: {CMAKE_BUILD_TYPE: "RelWithDebInfo", CMAKE_C_COMPILER: "clang",
                        CMAKE_CXX_COMPILER: "clang++", FPH_FUZZ: "ON", BUILD_TESTING: "OFF"}}
    ],
    buildPresets: [
      each_target("build"; {name: .preset, configurePreset: .preset}),
      {name: "fuzz", configurePreset: "fuzz"}
    ],
    testPresets: [
      {name: "tests", hidden: true, output: {outputOnFailure: true},
       execution: {noTestsAction: "error"}},
      {name: "windows-tests", hidden: true, inherits: "tests", environment: {WINEDEBUG: "-all"}},
      (map(select(tested)) | each_target("test"; test_preset))
    ],
    packagePresets: [.[] | select(.ships) | {name: .preset, configurePreset: .preset}],
    workflowPresets: [each_target("workflow"; workflow_preset)]
  };

# JSON as the presets file writes it: a value on one line where it fits in 100 columns, and
# else each member or element on a line of its own, two blanks further in.
def compact:
  if type == "object" then
    "{" + (to_entries | map((.key | tojson) + ": " + (.value | compact)) | join(", ")) + "}"
  elif type == "array" then "[" + (map(compact) | join(", ")) + "]"
  else tojson end;
def laid_out($indent; $before; $after):
  ([range($indent)] | map(" ") | join("")) as $blanks
  | ($blanks + $before + compact + $after) as $line
  | if ($line | length) <= 100 or (type | . != "object" and . != "array")
    then $line
    else
      (type == "object") as $object
      | [to_entries[] | {key: (if $object then (.key | tojson) + ": " else "" end), value}]
        as $members
      | ($members | length) as $count
      | [$blanks + $before + if $object then "{" else "[" end,
         (range($count) as $i | $members[$i]
          | .value | laid_out($indent + 2; $members[$i].key; if $i < $count - 1 then "," else "" end)),
         $blanks + (if $object then "}" else "]" end) + $after]
      | join("\n")
    end;

presets | laid_out(0; ""; "")
