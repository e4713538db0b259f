# Two real runs over a preferences file seeded with legacy plain entries: the first moves the
# legacy progress into its bucket (in the bucket's envelope) and writes it when it quits; the second
# reads it back and changes nothing.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(COPY_FILE ${FIXTURE} ${DATA}/prefs.json)
foreach(run 1 2)
    execute_process(COMMAND ${GAME} --headless --frames 60 --data-dir ${DATA} RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "run ${run} exited with ${status}:\n${out}")
    endif()
    file(READ ${DATA}/prefs.json prefs)
    string(FIND "${prefs}" "\"BUCKET_GAME_CORE\"" bucket)
    string(FIND "${prefs}" "\"progress_manager_level\"" legacy)
    if(bucket EQUAL -1 OR NOT legacy EQUAL -1)
        message(FATAL_ERROR "run ${run}: the legacy progress was not moved into its bucket:\n${prefs}")
    endif()
    if(run EQUAL 1)
        set(first "${prefs}")
    elseif(NOT prefs STREQUAL first)
        message(FATAL_ERROR "the second run changed the saves:\n${first}\n---\n${prefs}")
    endif()
endforeach()
