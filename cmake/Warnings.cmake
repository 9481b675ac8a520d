# Warnings for our own targets only; third-party headers come in as system includes.
# They are errors, so that a warning never lands (-DTZ_WERROR=OFF to look at many at once).
option(TZ_WERROR "Treat warnings in the project's own code as errors" ON)
function(tz_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
  if(TZ_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
