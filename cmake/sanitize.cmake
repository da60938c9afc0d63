# AddressSanitizer + UndefinedBehaviorSanitizer for every target when DUVI_SANITIZE is on.
if(DUVI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz builds instrument every library for coverage; the targets add -fsanitize=fuzzer.
if(DUVI_FUZZ)
  # Undefined behaviour stops the run like a crash, so that the fuzzer saves the input.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
