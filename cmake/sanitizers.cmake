# AddressSanitizer and UndefinedBehaviorSanitizer over the whole build: any report
# aborts the program, so a test that triggers one fails.
option(CHUTECALC_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CHUTECALC_SANITIZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
