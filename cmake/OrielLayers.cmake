# oriel_add_layer(<target> FOLDER <folder under src/> [SOURCES <files...>] [DEPENDS <targets...>]
#                 [HEADERS_ONLY_OF_FOLDER])
#
# One library per folder of src/. A library sees the headers of its own folder and of the
# libraries it depends on, and nothing else: each library's include directory is a folder of
# its own in the build tree that links to just its source folder. An include of a layer that is
# not among the dependencies ("ui/MainWindow.h" from link/) therefore fails to compile.
#
# HEADERS_ONLY_OF_FOLDER: the folder holds the headers of sub-folders that are libraries of
# their own (platform/ and its posix/ and qt/): its headers are linked one by one, so that the
# sub-folders stay out of sight.
function(oriel_add_layer target)
  cmake_parse_arguments(ARG "HEADERS_ONLY_OF_FOLDER" "FOLDER" "SOURCES;DEPENDS" ${ARGN})
  set(source_folder ${PROJECT_SOURCE_DIR}/src/${ARG_FOLDER})
  set(include_root ${CMAKE_BINARY_DIR}/layers/${target})
  set(staged ${include_root}/${ARG_FOLDER})

  file(REMOVE_RECURSE ${include_root})
  if(ARG_HEADERS_ONLY_OF_FOLDER)
    file(MAKE_DIRECTORY ${staged})
    file(GLOB headers CONFIGURE_DEPENDS ${source_folder}/*.h)
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${staged}/${name} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${staged} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source_folder} ${staged} SYMBOLIC)
  endif()

  if(ARG_SOURCES)
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    oriel_set_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_root})
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()
