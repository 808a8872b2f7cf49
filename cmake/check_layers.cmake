# Fails the build when a file in SOURCE_DIR includes something that its layer may not know.
cmake_minimum_required(VERSION 3.25)

set(device "<(SDL|GLES|EGL|sqlite)")
set(game "foundation|player_state|services|gameplay|ui")

function(forbid files pattern reason)
  file(GLOB_RECURSE paths ${SOURCE_DIR}/${files})
  foreach(path IN LISTS paths)
    file(STRINGS ${path} lines REGEX "^#include (${pattern})")
    foreach(line IN LISTS lines)
      message(SEND_ERROR "${path}: ${line}: ${reason}")
    endforeach()
  endforeach()
endfunction()

forbid(engine/* "${device}|\"(platform|app|${game})/" "the engine knows no game and no device")
forbid(platform/* "\"(app|${game})/" "the platform knows no game")

string(REPLACE "|" ";" layers ${game})
while(layers)
  list(POP_FRONT layers layer)
  forbid(${layer}/* "${device}|\"(platform|app)/" "the game reaches the device through the engine's ports")
  if(layers)
    list(JOIN layers "|" above)
    forbid(${layer}/*.h "\"(${above})/" "headers point only downwards; include this in the .cpp file")
  endif()
endwhile()
