# Compiles a target's command-line sources (main.cpp, commands/, input/, report/, writers/output.cpp: the files that
# include CLI11 or the JSON library) as one file, and its other sources one a file as before. A name local to one of
# these files must not be repeated in another: a clash stops the build.
function(command_line_unity target folder)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE full)
    file(RELATIVE_PATH relative ${folder} ${full})
    if(relative MATCHES "^(main\\.cpp|commands/.*|input/.*|report/.*|writers/output\\.cpp)$")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP command_line)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
