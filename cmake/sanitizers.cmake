# AddressSanitizer and UndefinedBehaviorSanitizer over the whole build: any report
# aborts the program, so a test that triggers one fails.
option(CHUTECALC_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CHUTECALC_SANITIZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzzing build: clang's coverage instrumentation for libFuzzer, under the same sanitizers.
option(CHUTECALC_FUZZ "Build the rules' fuzz target (needs clang)" OFF)
if(CHUTECALC_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
