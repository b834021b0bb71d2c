# Every target of ours links this, so one place says how strict the build is.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall
  -Wextra
  -Wpedantic
  -Wshadow             # a local hiding a member is how a rule reads the wrong value
  -Wconversion         # the game's counters are small unsigned types: narrowing must be explicit
  -Wsign-conversion
  -Wnon-virtual-dtor   # the window operations are used through a base reference
  -Wsuggest-override
  -Woverloaded-virtual   # a window operation declared again with other parameters hides the real one
  -Wold-style-cast       # a C cast may drop const or reinterpret where a named cast says what it does
  -Wcast-align           # a cast that raises the alignment reads memory the target may not allow
  -Wnull-dereference     # the optimiser's proof that a path reads through a null pointer
  -Wdouble-promotion     # the page's scale is a double: a float computed in between loses its precision
  -Wformat=2             # a format string that is not a literal, or that does not fit its arguments
  -Wimplicit-fallthrough # a switch case that runs into the next without saying so
  # GCC 12 takes a designated initialiser that leaves members to their defaults for a
  # forgotten one (GCC 13 no longer does): the design table is written that way.
  -Wno-missing-field-initializers)
# The developers' and CI's presets turn warnings into errors; a build from the package,
# or a plain cmake, does not: a newer compiler's new warning must not stop a user's build.
option(CHUTECALC_WERROR "Treat warnings as errors" OFF)
if(CHUTECALC_WERROR)
  target_compile_options(project_warnings INTERFACE -Werror)
endif()
