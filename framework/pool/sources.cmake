# framework/pool is header-only (Pool.h); nothing to compile.
list(APPEND RH_FRAMEWORK_SOURCES)
