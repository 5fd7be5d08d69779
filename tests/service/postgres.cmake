# Runs the tests that take a `TestDatabase` a second time, on a throw-away PostgreSQL.

set(script ${PROJECT_SOURCE_DIR}/tools/throwaway-postgres)
set(postgres ${CMAKE_BINARY_DIR}/tests/postgres)

add_dependencies(service_tests hasol-admin hasol-server hasol_slow_flush)
target_compile_definitions(service_tests PRIVATE
  HASOL_POSTGRES_SCRIPT="${script}" HASOL_PROGRAMS="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
  HASOL_SLOW_FLUSH="$<TARGET_FILE:hasol_slow_flush>")

add_test(NAME Postgres.Start COMMAND ${script} start ${postgres})
add_test(NAME Postgres.Stop COMMAND ${script} stop ${postgres})
set_tests_properties(Postgres.Start PROPERTIES FIXTURES_SETUP postgres)
set_tests_properties(Postgres.Stop PROPERTIES FIXTURES_CLEANUP postgres)

# One at a time, since one of them crashes it.
gtest_discover_tests(service_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
  TEST_FILTER "Stored.*:Hosted.*" TEST_PREFIX Postgres.
  PROPERTIES LABELS service FIXTURES_REQUIRED postgres RESOURCE_LOCK postgres
    ENVIRONMENT HASOL_TEST_POSTGRES=${postgres})
