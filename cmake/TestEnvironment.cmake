# The temporary save and game folders of a test or benchmark process, and where the repo's
# game folder and the built programs are. The paths are compiled into this one small file
# only: a definition on every test's command line would differ between clones in different
# folders and make the compiler cache miss on all of them.
add_library(quillane_test_env STATIC ${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
target_include_directories(quillane_test_env PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(quillane_test_env PRIVATE
  QUILLANE_GAME_FOLDER="${PROJECT_SOURCE_DIR}/data"
  QUILLANE_GAME_BINARY="$<TARGET_FILE:quillane>"
  QUILLANE_BALANCE_BINARY="$<TARGET_FILE:quillane_balance>"
  QUILLANE_BUILD_TREE="${PROJECT_BINARY_DIR}")
