# The designer page's engine (`make web`, emcmake): camprofile itself, every source of its folder, with the cam
# library, as one classic script (build/camprofile.js) and its WebAssembly packed in another (camprofile_wasm.js). Its main is renamed
# camprofileMain and run by designer_web.cpp as often as the page asks; files go to an in-memory file system.

# camprofile reports bad input by exceptions, thrown as deep as the cam library: WebAssembly's own (JavaScript's
# emulation makes every call that may throw a trip out to JavaScript and back). Optimised as one program at the link
# (-flto: what no caller needs goes, what is used once is placed where it is used), for size.
add_compile_options(-fwasm-exceptions -flto)
add_link_options(-fwasm-exceptions -flto)
# The shortest digits of a double come from JavaScript (to_chars_web.cpp), whatever the Emscripten: 3.1.6's C++
# library (Debian 12) has no std::to_chars for double, and 3.1.69's (Debian 13) would bring its tables into the
# page, which must stay within its size.
add_compile_definitions(CAMCURVES_SHORTEST_DIGITS_FROM_JS)
add_subdirectory(camdesign)
# Only the designer uses the cam library here: optimised for size, as the designer's own sources are (below), but for
# speed in the inner loops every change runs thousands of times (the laws and the program's lift, the followers' and
# the disk's points, the turn's grid and its searches, the digits), where a change spends most of its time. The rest
# (the check's bookkeeping, the dynamics, what is collected for the files, the words, the other kinds of cam and
# segment) runs a few times a change, and the page must stay within its 2 MB.
target_compile_options(camdesign PRIVATE -Oz)
file(GLOB INNER_LOOP_SOURCES ${CMAKE_SOURCE_DIR}/camdesign/motion/*.cpp ${CMAKE_SOURCE_DIR}/camdesign/followers/*.cpp
     ${CMAKE_SOURCE_DIR}/camdesign/sampling/*.cpp ${CMAKE_SOURCE_DIR}/camdesign/search/*.cpp
     ${CMAKE_SOURCE_DIR}/camdesign/cams/disk_cam.cpp ${CMAKE_SOURCE_DIR}/camdesign/geometry/turn_points.cpp
     ${CMAKE_SOURCE_DIR}/camdesign/text/number_text.cpp)
list(REMOVE_ITEM INNER_LOOP_SOURCES ${CMAKE_SOURCE_DIR}/camdesign/motion/spline_segment.cpp
     ${CMAKE_SOURCE_DIR}/camdesign/motion/motion_table.cpp ${CMAKE_SOURCE_DIR}/camdesign/motion/banded_system.cpp
     ${CMAKE_SOURCE_DIR}/camdesign/motion/law_characteristics.cpp)
set_source_files_properties(${INNER_LOOP_SOURCES} DIRECTORY ${CMAKE_SOURCE_DIR}/camdesign PROPERTIES COMPILE_OPTIONS -O2)

# CLI11 and nlohmann-json are header-only: Debian's headers, seen through a folder of their own so that no other
# host header reaches Emscripten's compiler.
set(HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${HOST_HEADERS})
foreach(library CLI nlohmann)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: install libcli11-dev and nlohmann-json3-dev")
  endif()
  file(CREATE_LINK /usr/include/${library} ${HOST_HEADERS}/${library} SYMBOLIC)
endforeach()

file(GLOB_RECURSE DESIGNER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/camprofile/*.cpp)
# The page's engine holds the commands the page runs, cam, spectrum and machine: the others (laws, table, plot and
# size) stay out of it, and their bytes out of the page.
list(FILTER DESIGNER_SOURCES EXCLUDE REGEX "/(laws|table|plot|size)_command\\.cpp$")
add_executable(designer ${DESIGNER_SOURCES})
target_compile_definitions(designer PRIVATE CAMPROFILE_PAGE_ENGINE)
target_include_directories(designer SYSTEM PRIVATE ${HOST_HEADERS})
# Only main.cpp defines main; the name is changed in every file so that designer_web.cpp can call it.
target_compile_definitions(designer PRIVATE main=camprofileMain)
target_link_libraries(designer PRIVATE camdesign curves)
# The files that include CLI11 or the JSON library compiled as one, as the command's are.
include(${CMAKE_SOURCE_DIR}/camprofile/command_line_unity.cmake)
command_line_unity(designer ${CMAKE_SOURCE_DIR}/camprofile)
# Most of the folder's bytes: optimised for size. The numbers do not change with it: without fast-math every
# WebAssembly operation rounds as IEEE 754 says, at any optimisation level. -Oz rather than -Os: Emscripten 3.1.69's
# compiler (Debian 13) copies the C++ library's string and stream code into every caller at -Os, which made the
# page's WebAssembly 43 % larger than 3.1.6's; -Oz keeps the calls.
target_compile_options(designer PRIVATE -Oz)
# The link's own optimiser at -Os: at -Oz it undid much of the speed the sources below are compiled for (a change's
# run took a third longer), for 3 % fewer bytes.
target_link_options(designer PRIVATE -Os)
# The pictures' writers format every live change's profile and turn plot: optimised for speed as the library is.
file(GLOB PICTURE_WRITERS ${CMAKE_SOURCE_DIR}/camprofile/writers/svg_*.cpp
     ${CMAKE_SOURCE_DIR}/camprofile/writers/cam_turn_plot.cpp ${CMAKE_SOURCE_DIR}/camprofile/writers/profile_marks.cpp)
set_source_files_properties(${PICTURE_WRITERS} PROPERTIES COMPILE_OPTIONS -Oz)
# The JavaScript function is declared in this file's object code, which the link must see as it is: the link-time
# optimiser would not know it.
set_source_files_properties(${CMAKE_SOURCE_DIR}/camprofile/web/to_chars_web.cpp PROPERTIES COMPILE_OPTIONS -fno-lto)
# What the page calls (designer_web.cpp): the command's runs and their output, a cam's views, the words.
set(DESIGNER_CALLS _designerRun _designerStdout _designerStderr _designerCam _designerCamValues
    _designerCamPicture _designerCamContour _designerWords)
list(JOIN DESIGNER_CALLS "," DESIGNER_CALLS)
# A stack of 5 MB, as Emscripten 3.1.6 (Debian 12) gives by default: 3.1.69 (Debian 13) gives 64 kB, which the
# command's parsing and report overflow into the C++ library's globals ("memory access out of bounds").
# TOTAL_STACK is the name both releases read.
target_link_options(designer PRIVATE -sTOTAL_STACK=5242880)
target_link_options(designer PRIVATE -sMODULARIZE=1 -sEXPORT_NAME=createDesigner
                    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1
                    -sEXPORTED_FUNCTIONS=${DESIGNER_CALLS}
                    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,HEAPF64)
set_target_properties(designer PROPERTIES SUFFIX ".js" OUTPUT_NAME camprofile RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The WebAssembly beside the script, gzip-compressed into one of its own (camprofile_wasm.js, two fifths of the bytes of
# Emscripten's base64 inside camprofile.js): the page unpacks it with the browser's DecompressionStream.
add_custom_command(TARGET designer POST_BUILD
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/embed_gz.py ${CMAKE_BINARY_DIR}/camprofile.wasm
          ${CMAKE_BINARY_DIR}/camprofile_wasm.js CAMPROFILE_WASM
  VERBATIM)
