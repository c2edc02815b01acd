# The OpenGL loader is generated at configure time by glad 2 (Debian's python3-glad):
# GL 3.3 core plus the bindless texture extension, from the specifications bundled
# with glad itself so the build never reaches the network.
find_program(GLAD_EXECUTABLE glad REQUIRED)
set(GLAD_OUT ${CMAKE_BINARY_DIR}/glad)
set(GLAD_ARGS --api gl:core=3.3 --extensions GL_ARB_bindless_texture,GL_KHR_debug --reproducible --quiet)
if(NOT EXISTS ${GLAD_OUT}/src/gl.c)
  execute_process(
    COMMAND ${GLAD_EXECUTABLE} ${GLAD_ARGS} --out-path ${GLAD_OUT} c
    RESULT_VARIABLE gladResult OUTPUT_QUIET ERROR_QUIET)
  if(NOT gladResult EQUAL 0)
    message(FATAL_ERROR "glad could not generate the OpenGL loader")
  endif()
endif()
add_library(glad STATIC ${GLAD_OUT}/src/gl.c)
target_include_directories(glad SYSTEM PUBLIC ${GLAD_OUT}/include)
set_target_properties(glad PROPERTIES POSITION_INDEPENDENT_CODE ON)
