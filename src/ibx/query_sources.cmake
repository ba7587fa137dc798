# The query layer of the ibx library: the query component, its row cache, the names and
# values of result columns, and parameter binding.
include_guard(GLOBAL)
target_sources(ibx PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IBBlobContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IBCharacterSets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IBColumnNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IBFieldData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IBParamBinding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IBParamValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IBQuery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IBResultColumns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IBRowCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IBRowLayout.cpp
)
