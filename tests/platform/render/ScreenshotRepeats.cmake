# Runs the render demo headless twice with one seed and compares the two PNG files byte for byte
# (the PNG holds RGB only, written by the same encoder, so equal pictures give equal files).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(run 1 2)
    execute_process(
        COMMAND ${RUNNER} --headless --scene RenderDemo --frames 60 --fixed-dt 0.0166667 --seed 11
                --data-dir ${DATA} --screenshot ${OUT}/run${run}.png
        RESULT_VARIABLE status
        ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "run ${run} failed (${status}): ${errors}")
    endif()
    if(NOT EXISTS ${OUT}/run${run}.png)
        message(FATAL_ERROR "run ${run} wrote no screenshot: ${errors}")
    endif()
endforeach()
file(SHA256 ${OUT}/run1.png first)
file(SHA256 ${OUT}/run2.png second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "the two screenshots differ: ${OUT}/run1.png ${OUT}/run2.png")
endif()
file(SIZE ${OUT}/run1.png size)
message(STATUS "both runs drew the same picture (${size} bytes)")
