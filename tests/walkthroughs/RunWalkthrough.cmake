# Plays walkthrough scripts through the real paleharbor process, strict, one after another on one
# new save in a temporary data folder (so a later script finds what an earlier one left).
# With MISSION set, each script starts in that mission (--mission), else at the main menu.
# cmake -DBINARY=... -DASSETS=... -DDIR=<scripts> -DSCRIPTS=a.script,b.script [-DMISSION=M] -DWORK=<folder> -P RunWalkthrough.cmake
string(RANDOM LENGTH 12 suffix)
set(data "${WORK}/walkthrough-${suffix}")
file(REMOVE_RECURSE "${data}")
file(MAKE_DIRECTORY "${data}")
string(REPLACE "," ";" scripts "${SCRIPTS}")
set(start "")
if(MISSION)
  set(start --mission "${MISSION}")
endif()
foreach(name IN LISTS scripts)
  set(script "${DIR}/${name}")
  execute_process(COMMAND "${BINARY}" run "${script}" --data-dir "${data}" --assets "${ASSETS}" --strict ${start}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    file(REMOVE_RECURSE "${data}")
    message(FATAL_ERROR "${script} failed (exit ${code}):\n${out}${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${data}")
