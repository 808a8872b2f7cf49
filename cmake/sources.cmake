# Sets <variable> to every .cpp file below the given folders, but for those named main.cpp.
function(magpie_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${files} PARENT_SCOPE)
endfunction()
