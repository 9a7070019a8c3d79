# Writes camprofile's manual page from its own --help and each command's, so that the page cannot fall behind.
# cmake -DPROGRAM=build/camprofile -DOUTPUT=camprofile.1 -DVERSION=1.0.0 -P help_to_man.cmake

# The text of `PROGRAM ARGS --help` as groff lines in `out`: backslashes and hyphens escaped, and the list's own
# characters (; [ ]) held as @SEMI@, @LB@, @RB@ until the page is written.
function(help_lines out)
  execute_process(COMMAND "${PROGRAM}" ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGN} --help failed: ${status}")
  endif()
  # CLI11 2.4 (Debian 13) ends an option's line with a space where its text goes on the next line.
  string(REGEX REPLACE " +\n" "\n" text "${text}")
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE ";" "@SEMI@" text "${text}")
  string(REPLACE "[" "@LB@" text "${text}")
  string(REPLACE "]" "@RB@" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# One help text as groff: "Usage:" and the section names bold, each option or command a tagged paragraph (its name
# bold, CLI11's continuation lines joined to its text), the rest as paragraphs.
function(help_page out)
  help_lines(lines ${ARGN})
  set(page "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      string(APPEND page ".PP\n")
    elseif(line MATCHES "^Usage: (.*)$")
      string(APPEND page ".PP\n\\fBUsage:\\fR ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^([A-Z][a-z]+):$")
      string(APPEND page ".PP\n\\fB${CMAKE_MATCH_1}:\\fR\n")
    elseif(line MATCHES "^  ([^ ]([^ ]| [^ ])*)  +([^ ].*)$")
      string(APPEND page ".TP\n\\fB${CMAKE_MATCH_1}\\fR\n${CMAKE_MATCH_3}\n")
    elseif(line MATCHES "^  ([^ ]([^ ]| [^ ])*)$")
      string(APPEND page ".TP\n\\fB${CMAKE_MATCH_1}\\fR\n")
    elseif(line MATCHES "^ +(.*)$")
      string(APPEND page "${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^[.']")
      string(APPEND page "\\&${line}\n")
    else()
      string(APPEND page "${line}\n")
    endif()
  endforeach()
  set(${out} "${page}" PARENT_SCOPE)
endfunction()

# The commands, from the main help's "Subcommands:" list.
help_lines(main)
set(commands "")
set(listing OFF)
foreach(line IN LISTS main)
  if(line STREQUAL "Subcommands:")
    set(listing ON)
  elseif(listing AND line MATCHES "^  ([a-z]+) ")
    list(APPEND commands "${CMAKE_MATCH_1}")
  elseif(listing AND line STREQUAL "")
    set(listing OFF)
  endif()
endforeach()
if(NOT commands)
  message(FATAL_ERROR "no commands found in ${PROGRAM} --help")
endif()

help_page(description)
set(page ".TH CAMPROFILE 1 \"\" \"camcurves ${VERSION}\" \"User Commands\"
.SH NAME
camprofile \\- numbers and plots of cam motion laws, and a real disk cam from a law or a motion program
.SH SYNOPSIS
.B camprofile
\\fICOMMAND\\fR @LB@\\fIOPTIONS\\fR@RB@
.br
.B camprofile
\\fICOMMAND\\fR \\fB\\-\\-help\\fR
.SH DESCRIPTION
${description}.SH COMMANDS
")
foreach(command IN LISTS commands)
  help_page(text ${command})
  string(APPEND page ".SS camprofile ${command}\n${text}")
endforeach()
string(APPEND page ".SH EXIT STATUS
.TP
.B 0
done
.TP
.B 1
an output file could not be written
.TP
.B 2
a bad command line or design file: the message on standard error names the option and the rule it breaks (with
\\fB\\-\\-json\\fR, one JSON object {\"error\": {\"code\", \"option\", \"key\", \"segment\", \"values\", \"message\"}})
.TP
.B 3
(size) no base radius up to 100000 mm meets the limits
.SH SEE ALSO
.BR camcurves (1)
")
string(REPLACE "@SEMI@" ";" page "${page}")
string(REPLACE "@LB@" "[" page "${page}")
string(REPLACE "@RB@" "]" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
