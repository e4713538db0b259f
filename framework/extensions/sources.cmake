# sources of framework/extensions
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AnimatorHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AutoExtensions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasPositioningExtensions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColliderExtension.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EventPropagator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExecuteOnCollision2D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExecuteOnTrigger2D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExtensionsTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputExtension.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MathHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SmoothDamp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeStopper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TransformExtensions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Deprecated.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExecuteOnTrigger.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SimplePaletteManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SmallWidgets.cpp
)
