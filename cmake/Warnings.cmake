# Warnings for our own targets only; third-party headers come in as system includes.
function(tz_warnings target)
  # -Wshadow=local is GCC's; clang (the fuzz build) has no such narrow form.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
endfunction()
