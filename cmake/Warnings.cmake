# Warnings for our own targets only; third-party headers come in as system includes.
# They are errors, so that a warning never lands (-DTZ_WERROR=OFF to look at many at once).
option(TZ_WERROR "Treat warnings in the project's own code as errors" ON)
function(tz_warnings target)
  # -Wshadow=local is GCC's; clang (the fuzz build) has no such narrow form.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
  if(TZ_WERROR)
    # GCC 12 at -O3 reports std::string's own inlined copies as overlapping (a known
    # false positive); it stays a warning so that release builds still build.
    target_compile_options(${target} PRIVATE -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-error=restrict>)
  endif()
endfunction()
