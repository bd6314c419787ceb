# Builds the two programs of this folder in the build tree BUILD: the one whose
# field-level routine calls down must link; the one calling up into flow/ must
# fail, and fail for the missing main tick alone.
function(build target result output)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${target}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${status} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

build(layers_downward_call down down_out)
if(NOT down EQUAL 0)
  message(FATAL_ERROR "a call down the layers failed to build:\n${down_out}")
endif()
build(layers_upward_call up up_out)
if(up EQUAL 0)
  message(FATAL_ERROR "a call up the layers (field/ to flow/) linked")
endif()
if(NOT up_out MATCHES "undefined reference to [`']MainTick")
  message(FATAL_ERROR "the upward call failed, but not for the missing main tick:\n${up_out}")
endif()
message(STATUS "the upward call failed to link, as it must: undefined reference to MainTick")
