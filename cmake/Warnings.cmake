# Warnings for our own targets only; third-party headers come in as SYSTEM.
add_library(tockward_warnings INTERFACE)
target_compile_options(tockward_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
if(TOCKWARD_WERROR)
  target_compile_options(tockward_warnings INTERFACE -Werror)
endif()
add_library(tockward::warnings ALIAS tockward_warnings)
