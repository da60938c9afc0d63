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

# The toolkit's menus and message window: they live in duvi/ with the toolkit but are made of
# controls (labels, pictures, a key, a mover), so they are a library above the controls.
if(TARGET ovui)
  duvi_library(duvi_menus
    SOURCES ${PROJECT_SOURCE_DIR}/duvi/menu_layout.cpp ${PROJECT_SOURCE_DIR}/duvi/menu_frame.cpp
      ${PROJECT_SOURCE_DIR}/duvi/tw_menu.cpp ${PROJECT_SOURCE_DIR}/duvi/tw_popupmenu.cpp
      ${PROJECT_SOURCE_DIR}/duvi/tw_menu_holder.cpp ${PROJECT_SOURCE_DIR}/duvi/tw_msgwindow.cpp
    DEPS ovui duvi)
endif()
