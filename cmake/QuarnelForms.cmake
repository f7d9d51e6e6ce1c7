# Form descriptions are compiled in: each .dfm becomes a generated source that registers
# its text with the platform's form-resource table at start-up, where CreateForm finds it.
# Installed with the package, so that a host compiles its own descriptions the same way.

# Generates gen (a C++ source) from the description dfm.
function(quarnel_embed_form dfm gen)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedForm.cmake)
  add_custom_command(OUTPUT ${gen}
    COMMAND ${CMAKE_COMMAND} -DIN=${dfm} -DOUT=${gen} -P ${script}
    DEPENDS ${dfm} ${script}
    VERBATIM)
endfunction()

# quarnel_add_forms(<target> <file.dfm>...): compiles the descriptions into target.
# Relative paths are taken from the current source folder.
function(quarnel_add_forms target)
  foreach(dfm ${ARGN})
    get_filename_component(path ${dfm} ABSOLUTE)
    get_filename_component(base ${dfm} NAME_WE)
    set(gen ${CMAKE_CURRENT_BINARY_DIR}/quarnel_forms/${target}/${base}_dfm.cpp)
    quarnel_embed_form(${path} ${gen})
    target_sources(${target} PRIVATE ${gen})
  endforeach()
endfunction()
