# Test and benchmark programs that start the development backend (tests/support/DevBackend.h)
# and talk to it with libcurl's easy interface.
function(tz_uses_devbackend target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE TZ_DEVBACKEND_RUN="${PROJECT_SOURCE_DIR}/tools/devbackend/run")
  target_link_libraries(${target} PRIVATE PkgConfig::CURL)
endfunction()
