# The settings of a build. Each is a cache variable (cmake -DNAME=value) that ends up in build_settings.h, which the
# target tolvaret::settings publishes.

set(TOLVARET_APPLICATION_ID "org.example.tolvaret" CACHE STRING "Identifier of the application")

set(TOLVARET_KEY_DATA_PART_1 "q7Vd2LmX9tRb4KzH8wNc5YpF3sGj6AeU" CACHE STRING "Key that enciphers the bundles, first half")
set(TOLVARET_KEY_DATA_PART_2 "1hTo0BxWDataKeyTolvaretLanternFun" CACHE STRING "Key that enciphers the bundles, second half")
set(TOLVARET_KEY_NAME_PART_1 "q7Vd2LmX9tRb4KzH8wNc5YpF3sGj6AeU" CACHE STRING "Key that scrambles bundle names, first half")
set(TOLVARET_KEY_NAME_PART_2 "1hTo0BxWNameKeyTolvaretLanternFun" CACHE STRING "Key that scrambles bundle names, second half")

set(TOLVARET_SERVICE_ADDRESS "" CACHE STRING "Address of the publisher's web service; empty for none")
set(TOLVARET_SERVICE_PARTNER "OSKREN.NATIVE.FENWIT.TOLVARET.OSKREN" CACHE STRING "Partner identifier sent to the service")
set(TOLVARET_SERVICE_GAME_NAME "VELTO-FENWIT" CACHE STRING "Name under which the service knows the game")
set(TOLVARET_SERVICE_DEV_NAME "OSKREN-VELTO-FENWIT" CACHE STRING "Name under which the service knows the developer")

set(TOLVARET_LINK_RATE_ANDROID "https://example.org/tolvaret/rate" CACHE STRING "Rating page, everywhere but on iOS")
set(TOLVARET_LINK_RATE_IOS "https://example.org/tolvaret/rate-ios" CACHE STRING "Rating page on iOS")
set(TOLVARET_LINK_SOCIAL "https://example.org/tolvaret/community" CACHE STRING "The game's social page")
set(TOLVARET_LINK_PUBLISHER_ANDROID "https://example.org/games" CACHE STRING "Publisher's page, everywhere but on iOS")
set(TOLVARET_LINK_PUBLISHER_IOS "https://example.org/games-ios" CACHE STRING "Publisher's page on iOS")
foreach(game RANGE 1 6)
  set(TOLVARET_LINK_MORE_GAME_${game} "https://example.org/games/${game}" CACHE STRING "Page of the publisher's game ${game}")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/build_settings.h @ONLY)
add_library(tolvaret_settings INTERFACE)
add_library(tolvaret::settings ALIAS tolvaret_settings)
target_include_directories(tolvaret_settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
