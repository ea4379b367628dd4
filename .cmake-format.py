# cmake-lint's settings for the project's CMake (.ci/lint), over its defaults.
with section("format"):
    # The width of the C++ sources and of the rest of the project.
    line_width = 100
    tab_size = 2

with section("lint"):
    # Variables of a folder or a function are named in lower case, as the project names them
    # everywhere; CMake's own and the cache's are upper case.
    public_var_pattern = "[A-Z][0-9A-Z_]+|[a-z][0-9a-z_]*"
    local_var_pattern = "[a-z][0-9a-z_]*"
    argument_var_pattern = "[a-z][0-9a-z_]*"
    # write_changelog takes the two files and the four pieces of a changelog's format.
    max_arguments = 6
    disabled_codes = [
        # A target that only depends on what a custom command makes, or a step after a build,
        # tells nothing of its own: CMake names the target as it builds it.
        "C0113",
    ]
