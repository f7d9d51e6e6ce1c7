# Helpers shared by the top-level build.

include(${CMAKE_CURRENT_LIST_DIR}/QuarnelForms.cmake)

# All .cpp files of the given folders (relative to the source root).
function(quarnel_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The form descriptions (*.dfm) of the given folders, compiled in (see QuarnelForms.cmake).
function(quarnel_forms out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.dfm)
    foreach(dfm ${found})
      get_filename_component(base ${dfm} NAME_WE)
      set(gen ${CMAKE_BINARY_DIR}/forms/${dir}_${base}_dfm.cpp)
      get_property(done GLOBAL PROPERTY QUARNEL_FORM_${dir}_${base})
      list(APPEND files ${gen})
      if(done)
        continue()
      endif()
      set_property(GLOBAL PROPERTY QUARNEL_FORM_${dir}_${base} TRUE)
      quarnel_embed_form(${dfm} ${gen})
    endforeach()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Classes register themselves from static initialisers, so whoever links one of our
# archives (lib: platform or quarnel) takes every object file of it, in the tree and from
# an installed package. Names inside $<LINK_LIBRARY:...> are not rewritten on export:
# each context names its own.
function(quarnel_link_whole target scope lib)
  target_link_libraries(${target} ${scope}
    "$<BUILD_INTERFACE:$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>>"
    "$<INSTALL_INTERFACE:$<LINK_LIBRARY:WHOLE_ARCHIVE,Quarnel::${lib}_archive>>")
endfunction()

# A program of the tree: platform comes along through quarnel, taken whole too.
function(quarnel_link_all target)
  quarnel_link_whole(${target} PRIVATE quarnel)
endfunction()

# What every test runs with (cmake/Sanitizers.cmake reads the sanitizers' options).
set(QUARNEL_TEST_ENV "QT_QPA_PLATFORM=offscreen;${QUARNEL_SANITIZER_ENV}")

# One test executable per layer folder under tests/, run by CTest under Qt's offscreen platform.
function(quarnel_add_test_layer layer)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp)
  file(GLOB dfms CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${layer}/*.dfm)
  if(NOT srcs)
    return()
  endif()
  set(forms)
  if(dfms)
    quarnel_forms(forms tests/${layer})
  endif()
  # The demo's tests drive its form, so they link its units (not its main block).
  if(layer STREQUAL "demo")
    quarnel_sources(demo_units demo)
    list(FILTER demo_units EXCLUDE REGEX "/Project1\\.cpp$")
    quarnel_forms(demo_forms demo)
    list(APPEND srcs ${demo_units} ${demo_forms})
  endif()
  set(name test_${layer})
  add_executable(${name} ${srcs} ${forms} ${CMAKE_SOURCE_DIR}/tests/support/main.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/TestSupport.cpp)
  quarnel_link_all(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The Qt-object tests declare QObject classes of their own.
  if(layer STREQUAL "qt")
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  add_test(NAME ${layer} COMMAND ${name})
  set_tests_properties(${layer} PROPERTIES
    TIMEOUT 900
    ENVIRONMENT "${QUARNEL_TEST_ENV}")
endfunction()

# The fuzz targets: fuzz_<name> (with -fsanitize=fuzzer) when QUARNEL_FUZZ is on, and
# replay_<name> with the CTest test fuzz_<name> when the tests are built. What they share
# (the support, the demo's units, the class that publishes every kind) is built once.
function(quarnel_fuzz_targets)
  file(GLOB targets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  list(FILTER targets EXCLUDE REGEX "/(FuzzSupport|Replay)\\.cpp$")
  quarnel_sources(demo_units demo)
  list(FILTER demo_units EXCLUDE REGEX "/Project1\\.cpp$")
  quarnel_forms(demo_forms demo)
  add_library(fuzzshared OBJECT ${CMAKE_SOURCE_DIR}/fuzz/FuzzSupport.cpp
              ${CMAKE_SOURCE_DIR}/tests/model/PropUniFixtures.cpp ${demo_units} ${demo_forms})
  target_link_libraries(fuzzshared PRIVATE quarnel)
  foreach(src ${targets})
    get_filename_component(name ${src} NAME_WE)
    if(QUARNEL_FUZZ)
      add_executable(fuzz_${name} ${src} $<TARGET_OBJECTS:fuzzshared>)
      quarnel_link_all(fuzz_${name})
      target_link_libraries(fuzz_${name} PRIVATE Qt6::Test)  # the windows target's events
      target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
      set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    endif()
    if(QUARNEL_TESTS)
      add_executable(replay_${name} ${src} ${CMAKE_SOURCE_DIR}/fuzz/Replay.cpp
                     $<TARGET_OBJECTS:fuzzshared>)
      quarnel_link_all(replay_${name})
      target_link_libraries(replay_${name} PRIVATE Qt6::Test)
      set_target_properties(replay_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
      add_test(NAME fuzz_${name} COMMAND replay_${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name}
               ${CMAKE_SOURCE_DIR}/fuzz/regressions/${name})
      set_tests_properties(fuzz_${name} PROPERTIES
        TIMEOUT 900
        ENVIRONMENT "${QUARNEL_TEST_ENV}")
    endif()
  endforeach()
endfunction()
