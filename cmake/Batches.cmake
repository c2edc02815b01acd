# Compiles a target's C++ sources a batch at a time, like CMake's unity build, but each batch
# file includes its sources by paths relative to itself. CMake's own batches name every source
# by its absolute path, which ends up in the compiler's output, so a clone in another folder
# missed the compiler cache on every batch; relative paths hit it from any folder.
#
# The batches follow the target's source order, QUILLANE_BATCH_SIZE files each, and leave out
# the sources marked SKIP_UNITY_BUILD_INCLUSION. Call it in the folder that made the target.
set(QUILLANE_BATCH_SIZE 16)

function(quillane_batch_sources target)
  if(NOT QUILLANE_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(batchFolder ${CMAKE_CURRENT_BINARY_DIR}/Batches)
  set(batched)
  set(text "")
  set(count 0)
  set(index 0)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(alone)
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${folder})
    file(RELATIVE_PATH relative ${batchFolder} ${path})
    string(APPEND text "#include \"${relative}\"\n")
    list(APPEND batched ${source})
    math(EXPR count "${count} + 1")
    if(count EQUAL QUILLANE_BATCH_SIZE)
      file(CONFIGURE OUTPUT ${batchFolder}/${target}_${index}.cxx CONTENT "${text}" @ONLY)
      target_sources(${target} PRIVATE ${batchFolder}/${target}_${index}.cxx)
      math(EXPR index "${index} + 1")
      set(text "")
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    file(CONFIGURE OUTPUT ${batchFolder}/${target}_${index}.cxx CONTENT "${text}" @ONLY)
    target_sources(${target} PRIVATE ${batchFolder}/${target}_${index}.cxx)
  endif()
  # The sources stay in the target (so that editors and the file lists know them) but are
  # compiled through their batch.
  set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()
