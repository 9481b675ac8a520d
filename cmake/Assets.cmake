# Runtime resources. tools/assets/build.py copies resources/ and generates art,
# sound and voice from assets/ into the build tree; it keeps a manifest of
# input hashes and redoes only what changed, so running it on every build is cheap.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
if(ANDROID)
  # Gradle builds the tree once for all ABIs and packs it as the APK's assets.
  add_custom_target(resources)
  return()
endif()
add_custom_target(resources ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/assets/build.py
          --root ${CMAKE_SOURCE_DIR} --out ${TZ_RESOURCE_DIR}
  # The app icon is the one generated file that rules outside the tree read (the package's icons).
  BYPRODUCTS ${TZ_RESOURCE_DIR}/App/icon.svg
  COMMENT "Resources"
  USES_TERMINAL
  VERBATIM)
