# SPDX-License-Identifier: MIT
# Writes a control page's example program, the first cpp block of its "## Example" section,
# to SOURCE, and what the page says the program prints as it opens (the block after "As it
# opens it prints:" in that section, nothing when the page says none) to PRINTS:
#   cmake -DPAGE=Page.md -DSOURCE=example.cpp -DPRINTS=example.out -P ExtractExample.cmake
# The text is cut out by position and never split into a list, so the program's semicolons
# and brackets reach the file as written.
function(block_after text marker fence out)
  string(FIND "${text}" "${marker}" at)
  if(at EQUAL -1)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(FIND "${rest}" "\n${fence}\n" open)
  if(open EQUAL -1)
    message(FATAL_ERROR "${PAGE}: no ${fence} block after '${marker}'")
  endif()
  string(LENGTH "\n${fence}\n" fence_length)
  math(EXPR start "${open} + ${fence_length}")
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "\n```\n" close)
  if(close EQUAL -1)
    message(FATAL_ERROR "${PAGE}: the ${fence} block after '${marker}' does not end")
  endif()
  string(SUBSTRING "${rest}" 0 ${close} block)
  set(${out} "${block}\n" PARENT_SCOPE)
endfunction()

file(READ "${PAGE}" page)
string(FIND "${page}" "\n## Example\n" example)
if(example EQUAL -1)
  message(FATAL_ERROR "${PAGE}: no '## Example' section")
endif()
string(SUBSTRING "${page}" ${example} -1 section)
# The section ends at the next heading of its level.
string(SUBSTRING "${section}" 1 -1 after)
string(FIND "${after}" "\n## " next)
if(NOT next EQUAL -1)
  string(SUBSTRING "${section}" 0 ${next} section)
endif()
block_after("${section}" "## Example" "```cpp" program)
block_after("${section}" "As it opens it prints:" "```" prints)
file(WRITE "${SOURCE}" "${program}")
file(WRITE "${PRINTS}" "${prints}")
