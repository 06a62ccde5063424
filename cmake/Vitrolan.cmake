# Each folder under src/ is one static library holding every .cpp file of that
# folder (headers sit beside their sources), and of the sub-folders named in
# SUBDIRS (a library's phases). Adding a file to a folder needs no edit here;
# CONFIGURE_DEPENDS makes the build notice new files.
function(vitrolan_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(dir ${ARG_SUBDIRS})
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder whose first file has not been written yet still links.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest executable per tests/ folder, run through CTest headless.
function(vitrolan_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE vitrolan_testsupport ${ARG_DEPS})
  # Test data is found from the source tree, never from __FILE__: a compiler
  # cache may make that path relative to the build folder.
  target_compile_definitions(${name} PRIVATE VITROLAN_DEMO_DATA_DIR="${PROJECT_SOURCE_DIR}/tools/demo-store/data")
  # Parameterised cases are named by their generators; NO_PRETTY_VALUES keeps
  # the printed parameter (raw bytes of a struct, with pointers) out of the
  # CTest name, so names stay the same from build to build.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=de;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()

# A shared module built from SOURCES and carried inside the program by the
# library OWNER, whose file LOADER embeds it (EmbeddedModule.h) and opens it
# on first use: the libraries in DEPS are then loaded with the module instead
# of at every start of the program, which stays one file. Only the module's
# own functions are exported; its debug information stays out.
function(vitrolan_embedded_module name)
  cmake_parse_arguments(ARG "" "OWNER;LOADER" "SOURCES;DEPS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -Wl,--strip-debug)
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}.so)
  add_dependencies(${ARG_OWNER} ${name})
  string(TOUPPER ${name} macro)
  target_compile_definitions(${ARG_OWNER} PRIVATE ${macro}_FILE="${file}")
  # The assembler reads the module into the loader's object: rebuild it
  # whenever the module changes (compiler caches do not cache such files).
  set_source_files_properties(${ARG_LOADER} PROPERTIES OBJECT_DEPENDS ${file})
endfunction()
