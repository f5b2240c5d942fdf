# The settings of a build. Each is a cache variable (cmake -DNAME=value) that ends up in build_settings.h, which the
# target tolvaret::settings publishes.

set(TOLVARET_APPLICATION_ID "org.example.tolvaret" CACHE STRING "Identifier of the application")

set(TOLVARET_KEY_DATA_PART_1 "q7Vd2LmX9tRb4KzH8wNc5YpF3sGj6AeU" CACHE STRING "Key that enciphers the bundles, first half")
set(TOLVARET_KEY_DATA_PART_2 "1hTo0BxWDataKeyTolvaretLanternFun" CACHE STRING "Key that enciphers the bundles, second half")
set(TOLVARET_KEY_NAME_PART_1 "q7Vd2LmX9tRb4KzH8wNc5YpF3sGj6AeU" CACHE STRING "Key that scrambles bundle names, first half")
set(TOLVARET_KEY_NAME_PART_2 "1hTo0BxWNameKeyTolvaretLanternFun" CACHE STRING "Key that scrambles bundle names, second half")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/build_settings.h @ONLY)
add_library(tolvaret_settings INTERFACE)
add_library(tolvaret::settings ALIAS tolvaret_settings)
target_include_directories(tolvaret_settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
