# Tests of the kind table, the type factory and the classes of the section kinds.
set(PV_PROFILES_KIND_TESTS
  kinds/kind_table_test.cpp
  kinds/kind_measures_test.cpp
  kinds/kind_rules_test.cpp
  kinds/size_rules_test.cpp)
