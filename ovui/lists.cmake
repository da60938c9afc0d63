# The list model of the Pokémon list (index list, column catalogue, cell texts): it needs the
# Dex tables and the language wrappers only, so tests and benchmarks can use it without the
# window tree.
duvi_library(list_model
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/index_list.cpp ${CMAKE_CURRENT_LIST_DIR}/list_comparators.cpp
    ${CMAKE_CURRENT_LIST_DIR}/column_kinds.cpp ${CMAKE_CURRENT_LIST_DIR}/cell_texts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/submenu_items.cpp ${CMAKE_CURRENT_LIST_DIR}/evolution_method_text.cpp
  DEPS dex lang app_core charset)

# The list view control and its template element join the controls' library, whose element
# table builds it.
target_sources(ovui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/list_text.cpp ${CMAKE_CURRENT_LIST_DIR}/listview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listview_element.cpp)
