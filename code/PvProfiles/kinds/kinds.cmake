# The kind table, the type factory and one class per section kind.
set(PV_PROFILES_KIND_SOURCES
  kinds/section_kind_table.cpp
  kinds/sec_type_factory.cpp
  kinds/kind_type.cpp
  kinds/h_section_kinds.cpp
  kinds/rolled_open_kinds.cpp
  kinds/welded_plate_kinds.cpp
  kinds/tapered_h_kinds.cpp
  kinds/tube_and_bar_kinds.cpp
  kinds/cold_formed_kinds.cpp
  kinds/sheet_kinds.cpp
  kinds/size_rules.cpp)
