# The sanitizers: the flags of a sanitized build (QUARNEL_SANITIZE, and the fuzz build's)
# and the options that its programs run with.

set(QUARNEL_SANITIZERS address,undefined)
if(QUARNEL_SANITIZE OR QUARNEL_FUZZ)
  if(QUARNEL_FUZZ)
    add_compile_options(-fsanitize=${QUARNEL_SANITIZERS},fuzzer-no-link)
  else()
    add_compile_options(-fsanitize=${QUARNEL_SANITIZERS})
  endif()
  add_compile_options(-fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${QUARNEL_SANITIZERS})
endif()

# Whoever links the sanitized libraries, in the tree or installed, needs the sanitizers'
# run-time too.
function(quarnel_sanitizer_runtime target)
  if(QUARNEL_SANITIZE)
    target_link_options(${target} INTERFACE -fsanitize=${QUARNEL_SANITIZERS})
  endif()
endfunction()

# QUARNEL_SANITIZER_ENV: the options of tests/sanitizers.env as NAME=VALUE entries, for
# the ENVIRONMENT of CTest's tests. The scripts read the same file.
set(sanitizer_env ${CMAKE_SOURCE_DIR}/tests/sanitizers.env)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sanitizer_env})
file(STRINGS ${sanitizer_env} QUARNEL_SANITIZER_ENV REGEX "^[A-Z_]+=")
list(TRANSFORM QUARNEL_SANITIZER_ENV REPLACE "\\$\\{ROOT\\}" "${CMAKE_SOURCE_DIR}")
