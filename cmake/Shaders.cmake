# The desktop renderer's shaders are GLSL ES 3.00 files in src/platform/sdl/shaders, so that the
# reference compiler can check them as they are (tests/CMakeLists.txt) and a phone build can use
# the same files. They are compiled into the program as strings: platform/sdl/Shaders.h holds
# shaders::k<Name><Stage> for each <name>.<stage> file (world.vert -> kWorldVert).

set(FORECOURT_SHADER_DIR ${PROJECT_SOURCE_DIR}/src/platform/sdl/shaders)

function(forecourt_embed_shaders target)
  file(GLOB files CONFIGURE_DEPENDS ${FORECOURT_SHADER_DIR}/*.vert ${FORECOURT_SHADER_DIR}/*.frag)
  list(SORT files)
  set(text "#pragma once\n/// Generated from src/platform/sdl/shaders by cmake/Shaders.cmake; edit the shader files.\n\nnamespace fc::shaders {\n")
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WE)
    get_filename_component(stage ${file} LAST_EXT)
    string(SUBSTRING ${stage} 1 -1 stage)
    foreach(part name stage)
      string(SUBSTRING ${${part}} 0 1 first)
      string(TOUPPER ${first} first)
      string(SUBSTRING ${${part}} 1 -1 rest)
      set(${part} "${first}${rest}")
    endforeach()
    file(READ ${file} source)
    string(APPEND text "\ninline constexpr char k${name}${stage}[] = R\"glsl(${source})glsl\";\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  endforeach()
  string(APPEND text "\n}  // namespace fc::shaders\n")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(CONFIGURE OUTPUT ${dir}/platform/sdl/Shaders.h CONTENT "${text}" @ONLY)
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
