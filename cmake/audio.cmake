# The sound engine (SDL2 output, FluidSynth for the tunes), the generator of our own tunes and
# effects, and their tests and benchmark. Included by the top-level CMakeLists.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(TYLVAREN_SDL2 IMPORTED_TARGET sdl2)
pkg_check_modules(TYLVAREN_FLUIDSYNTH IMPORTED_TARGET fluidsynth>=2.2)
if(NOT TYLVAREN_SDL2_FOUND OR NOT TYLVAREN_FLUIDSYNTH_FOUND)
  message(FATAL_ERROR "The sound engine needs SDL2 and FluidSynth 2.2 or newer "
    "(Debian: libsdl2-dev libfluidsynth-dev); scripts/setup installs them.")
endif()

# Our tunes and effects as code: note data, the MIDI and WAV writers.
file(GLOB TYLVAREN_MEDIA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/media/*.cpp)
add_library(tylvaren_media STATIC ${TYLVAREN_MEDIA_SOURCES})
target_include_directories(tylvaren_media PUBLIC ${CMAKE_SOURCE_DIR}/resources/media)
target_compile_options(tylvaren_media PRIVATE ${TYLVAREN_WARNINGS})

add_executable(tylvaren_media_gen ${CMAKE_SOURCE_DIR}/tools/media_gen.cpp)
target_compile_options(tylvaren_media_gen PRIVATE ${TYLVAREN_WARNINGS})
target_link_libraries(tylvaren_media_gen PRIVATE tylvaren_media)

# The eight media files lie beside the program, where it looks for them.
set(TYLVAREN_MEDIA_FILES Music.mid Music2.mid Intro.mid Click.wav click.wav intro.wav yes.wav
    ok_hack.wav)
list(TRANSFORM TYLVAREN_MEDIA_FILES PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE TYLVAREN_MEDIA_OUTPUTS)
add_custom_command(
  OUTPUT ${TYLVAREN_MEDIA_OUTPUTS}
  COMMAND tylvaren_media_gen ${CMAKE_BINARY_DIR}
  DEPENDS tylvaren_media_gen
  COMMENT "Writing our tunes and sound effects"
  VERBATIM)
add_custom_target(tylvaren_media_files ALL DEPENDS ${TYLVAREN_MEDIA_OUTPUTS})

file(GLOB TYLVAREN_AUDIO_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/audio/engine/*.cpp)
add_library(tylvaren_audio STATIC ${TYLVAREN_AUDIO_SOURCES})
target_include_directories(tylvaren_audio PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(tylvaren_audio PRIVATE ${TYLVAREN_WARNINGS})
target_link_libraries(tylvaren_audio
  PUBLIC tylvaren_game Threads::Threads
  PRIVATE PkgConfig::TYLVAREN_SDL2 PkgConfig::TYLVAREN_FLUIDSYNTH)
add_dependencies(tylvaren_audio tylvaren_media_files)

# The same engine as a module beside the program, loaded once the start screen is up.
add_library(tylvaren_sound MODULE ${CMAKE_SOURCE_DIR}/src/audio/module/sound_module.cpp)
target_compile_options(tylvaren_sound PRIVATE ${TYLVAREN_WARNINGS})
target_link_libraries(tylvaren_sound PRIVATE tylvaren_audio)
set_target_properties(tylvaren_sound PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(TYLVAREN_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB TYLVAREN_AUDIO_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/audio/*.cpp)
  add_executable(tylvaren_audio_tests ${TYLVAREN_AUDIO_TEST_SOURCES})
  target_include_directories(tylvaren_audio_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(tylvaren_audio_tests PRIVATE ${TYLVAREN_WARNINGS})
  target_compile_definitions(tylvaren_audio_tests PRIVATE
    TYLVAREN_MEDIA_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(tylvaren_audio_tests PRIVATE tylvaren_audio tylvaren_media
    GTest::gtest GTest::gtest_main)
  add_dependencies(tylvaren_audio_tests tylvaren_media_files)
  # No test needs a real sound card; the ones that want another driver set their own.
  gtest_discover_tests(tylvaren_audio_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()

# The benchmark. bench/CMakeLists.txt may already build every bench/*_bench.cpp against the game
# library, so this runs once the whole tree is configured and adds the engine to that target,
# or makes the target when nobody did.
function(tylvaren_audio_bench)
  if(NOT TARGET audio_render_bench)
    find_package(benchmark REQUIRED)
    add_executable(audio_render_bench ${CMAKE_SOURCE_DIR}/bench/audio_render_bench.cpp)
    target_compile_options(audio_render_bench PRIVATE ${TYLVAREN_WARNINGS})
    target_link_libraries(audio_render_bench PRIVATE benchmark::benchmark)
  endif()
  target_compile_definitions(audio_render_bench PRIVATE TYLVAREN_MEDIA_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(audio_render_bench PRIVATE tylvaren_audio)
  add_dependencies(audio_render_bench tylvaren_media_files)
endfunction()
if(TYLVAREN_BENCH)
  cmake_language(DEFER CALL tylvaren_audio_bench)
endif()
