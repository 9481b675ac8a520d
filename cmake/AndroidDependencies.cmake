# The libraries of an NDK build (Gradle runs CMake with the NDK's toolchain
# file; android/README.md says how). Each is built from its source folder under
# TZ_ANDROID_LIBRARIES and known by the name that the desktop build gets from
# pkg-config, so that every target links the same names on both.
set(TZ_ANDROID_LIBRARIES ${CMAKE_SOURCE_DIR}/android/app/jni CACHE PATH "Sources of the libraries for the NDK build")
enable_language(C)  # SQLite is C
# The static libraries (ours too) end up in the shared libmain.so.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)  # the NDK's own libz

function(tz_android_sources folder)
  if(NOT EXISTS ${TZ_ANDROID_LIBRARIES}/${folder})
    message(FATAL_ERROR "no ${TZ_ANDROID_LIBRARIES}/${folder}: unpack its sources there (android/README.md)")
  endif()
endfunction()

# A library with a CMake build of its own in `folder`/`build`, with its
# options given as NAME=ON or NAME=OFF.
function(tz_android_subproject folder build)
  tz_android_sources(${folder})
  foreach(option IN LISTS ARGN)
    string(REPLACE "=" ";" pair ${option})
    list(GET pair 0 name)
    list(GET pair 1 value)
    set(${name} ${value} CACHE BOOL "" FORCE)
  endforeach()
  add_subdirectory(${TZ_ANDROID_LIBRARIES}/${folder}/${build} ${CMAKE_BINARY_DIR}/android-libs/${folder} EXCLUDE_FROM_ALL)
endfunction()

# `name` links `targets`: the library's own targets under our name.
function(tz_android_name name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()

# SDL and its companions as shared libraries, as SDL's Java activity loads
# them by name; their codecs are the vendored ones (PNG, SVG, OGG, WAV, fonts).
tz_android_subproject(SDL . SDL_SHARED=ON SDL_STATIC=OFF SDL_TEST=OFF)
tz_android_subproject(SDL_image . SDL2IMAGE_VENDORED=ON SDL2IMAGE_SAMPLES=OFF SDL2IMAGE_AVIF=OFF SDL2IMAGE_JXL=OFF
                      SDL2IMAGE_TIF=OFF SDL2IMAGE_WEBP=OFF)
tz_android_subproject(SDL_mixer . SDL2MIXER_VENDORED=ON SDL2MIXER_SAMPLES=OFF SDL2MIXER_FLAC=OFF SDL2MIXER_MOD=OFF
                      SDL2MIXER_MIDI=OFF SDL2MIXER_OPUS=OFF SDL2MIXER_WAVPACK=OFF)
tz_android_subproject(SDL_ttf . SDL2TTF_VENDORED=ON SDL2TTF_SAMPLES=OFF)
tz_android_name(PkgConfig::SDL2 SDL2::SDL2)
tz_android_name(PkgConfig::SDL2_IMAGE SDL2_image::SDL2_image)
tz_android_name(PkgConfig::SDL2_MIXER SDL2_mixer::SDL2_mixer)
tz_android_name(PkgConfig::SDL2_TTF SDL2_ttf::SDL2_ttf)

# The rest is linked statically into libmain.so.
tz_android_subproject(zstd build/cmake ZSTD_BUILD_PROGRAMS=OFF ZSTD_BUILD_SHARED=OFF ZSTD_BUILD_TESTS=OFF)
tz_android_name(PkgConfig::ZSTD libzstd_static)
tz_android_subproject(json . JSON_BuildTests=OFF)  # defines nlohmann_json::nlohmann_json itself
tz_android_name(PkgConfig::ZLIB ZLIB::ZLIB)

# SQLite: the amalgamation (sqlite3.c and sqlite3.h) has no build of its own.
tz_android_sources(sqlite)
add_library(tz_sqlite3 STATIC ${TZ_ANDROID_LIBRARIES}/sqlite/sqlite3.c)
target_include_directories(tz_sqlite3 SYSTEM PUBLIC ${TZ_ANDROID_LIBRARIES}/sqlite)
target_compile_definitions(tz_sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION)
tz_android_name(PkgConfig::SQLITE3 tz_sqlite3)

# libcurl with mbedTLS, built beforehand for each ABI into prebuilt/<abi>/
# (the commands are in android/README.md): curl's own CMake build cannot find
# a TLS library that is built in the same project.
set(prefix ${TZ_ANDROID_LIBRARIES}/prebuilt/${ANDROID_ABI})
tz_android_sources(prebuilt/${ANDROID_ABI})
add_library(PkgConfig::CURL INTERFACE IMPORTED GLOBAL)
target_include_directories(PkgConfig::CURL INTERFACE ${prefix}/include)
target_link_libraries(PkgConfig::CURL INTERFACE ${prefix}/lib/libcurl.a ${prefix}/lib/libmbedtls.a
                      ${prefix}/lib/libmbedx509.a ${prefix}/lib/libmbedcrypto.a ZLIB::ZLIB)
