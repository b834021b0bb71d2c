# Every target of ours links this, as it links the warnings: in the sanitizers' and the
# fuzzer's builds, whatever it compiles is instrumented and whatever it links has the
# sanitizers' run time. Any report aborts the program, so a test that triggers one fails.
add_library(project_sanitizers INTERFACE)

option(CHUTECALC_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The fuzzing build: clang's coverage instrumentation for libFuzzer, under the same sanitizers.
option(CHUTECALC_FUZZ "Build the rules' fuzz target (needs clang)" OFF)

if(CHUTECALC_SANITIZERS OR CHUTECALC_FUZZ)
  target_compile_options(project_sanitizers INTERFACE
    -fsanitize=address,undefined
    -fno-sanitize-recover=all  # a report ends the program: the test fails
    -fno-omit-frame-pointer)   # the reports' stacks are whole
  target_link_options(project_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(CHUTECALC_FUZZ)
  target_compile_options(project_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()
