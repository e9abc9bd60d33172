# Fails when the game or the headless tests reach a desktop backend:
#   - LINKS:    '|'-separated link closures of the game libraries (targets and files);
#   - PROGRAMS: '|'-separated executables whose shared libraries (ldd) are checked;
#   - SOURCES:  '|'-separated source folders of game code, scanned for backend includes.
# Run as: cmake -DLINKS=... -DPROGRAMS=... -DSOURCES=... -P BackendCheck.cmake

set(desktop_link "(SDL2|GLESv2|libGL[.X]|libEGL|libOpenGL|libnotify|PkgConfig::GLES|PkgConfig::LIBNOTIFY)")
set(desktop_so "lib(SDL2[^ ]*|GL|GLX|GLESv2|EGL|OpenGL|notify)\\.so")
set(backend_include "#[ \t]*include[ \t]*[<\"]platform/(sdl|headless|scripted)/")
set(faults)

string(REPLACE "|" ";" links "${LINKS}")
foreach(item IN LISTS links)
  if(item MATCHES "${desktop_link}")
    list(APPEND faults "links a desktop library: ${item}")
  endif()
endforeach()

string(REPLACE "|" ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
  if(NOT EXISTS "${program}")
    list(APPEND faults "no such program: ${program}")
    continue()
  endif()
  execute_process(COMMAND ldd "${program}" OUTPUT_VARIABLE deps RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND faults "ldd failed on ${program}")
    continue()
  endif()
  string(REGEX MATCHALL "${desktop_so}[^ ]*" found "${deps}")
  list(REMOVE_DUPLICATES found)
  foreach(so IN LISTS found)
    list(APPEND faults "${program} needs ${so}")
  endforeach()
endforeach()

string(REPLACE "|" ";" sources "${SOURCES}")
foreach(dir IN LISTS sources)
  file(GLOB_RECURSE files "${dir}/*.h" "${dir}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" hits REGEX "${backend_include}")
    foreach(line IN LISTS hits)
      list(APPEND faults "${f} includes a backend header: ${line}")
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The game or its headless tests reach a desktop backend:\n  ${text}")
endif()
message(STATUS "No desktop library or backend header in the game or the headless tests")
