# sources of platform/physics
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BoxCollider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BoxCollider2D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleCollider2D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Collider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Collider2D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContactTracker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Geometry3D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LayerMask.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Physics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Physics2D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsDispatch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsLayers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld2D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld2DQueries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TriggerTracker3D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld3D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rigidbody.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rigidbody2D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RigidbodyType2D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShapeOverlap2D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SphereCollider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldPose.cpp
)
