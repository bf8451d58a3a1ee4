# The programs of the release: once the whole tree has been read, every program of the
# family that this tree builds gets the family's manifest and a link map (maps/NAME.map,
# read by the check that no shipped program links the C++ stream runtime), the list of
# their files goes to shipped-programs.txt (read by scripts/release and the unpack test),
# and the target mirt_shipped builds just them.
set(MIRT_MANIFEST_SCRIPT ${CMAKE_SOURCE_DIR}/resources/manifest.rc CACHE INTERNAL "")

function(mirt_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    mirt_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(mirt_embed_manifest target)
  get_target_property(sources ${target} SOURCES)
  if(NOT MIRT_MANIFEST_SCRIPT IN_LIST sources)
    target_sources(${target} PRIVATE ${MIRT_MANIFEST_SCRIPT})
  endif()
endfunction()

function(mirt_release_programs)
  # The shipped name of each program (as the family finds it), lower case.
  set(shipped_names mirt mirtcore pelk dovn mirtcust mirtcal)
  mirt_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(shipped)
  set(lines)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE" AND NOT type STREQUAL "SHARED_LIBRARY")
      continue()
    endif()
    get_target_property(output ${target} OUTPUT_NAME)
    if(NOT output)
      set(output ${target})
    endif()
    string(TOLOWER "${output}" name)
    if(NOT name IN_LIST shipped_names)
      continue()
    endif()
    list(APPEND shipped ${target})
    target_link_options(${target} PRIVATE "-Wl,-Map=${CMAKE_BINARY_DIR}/maps/${name}.map")
    # The runtime's default terminate handler prints the exception's demangled type to a
    # console the windowed programs do not have, then aborts; with plain abort() as the
    # handler the demangler (some 45 KB of each program) stays out. The terminal tool
    # throws nothing of its own either, so it takes the same handler.
    target_link_options(${target} PRIVATE
        "-Wl,--defsym=__ZN9__gnu_cxx27__verbose_terminate_handlerEv=_abort")
    # In place of the runtime's throwing objects, for every shipped program in every tree,
    # so the tests run the programs as they ship.
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/runtime/win32/lean_runtime.cpp)
    list(APPEND lines "$<TARGET_FILE:${target}>")
    if(type STREQUAL "EXECUTABLE")
      mirt_embed_manifest(${target})
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/maps)
  list(JOIN lines "\n" content)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/shipped-programs.txt CONTENT "${content}\n")
  add_custom_target(mirt_shipped DEPENDS ${shipped})
endfunction()

if(MIRT_WIN32)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL mirt_release_programs)
endif()
