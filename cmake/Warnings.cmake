# Warnings for every product target; RH_WERROR turns them into errors (CI does).
function(rh_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(RH_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
