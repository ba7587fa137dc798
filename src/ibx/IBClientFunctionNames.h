#pragma once
// The client library functions the database layer calls, as lists for X-macros. Only
// names live here, so that a test library can export exactly these symbols without the
// client API's declarations.

// Looked up at load; a missing one fails the load.
#define IB_REQUIRED_CLIENT_FUNCTIONS(X) \
    X(isc_attach_database)              \
    X(isc_detach_database)              \
    X(isc_database_info)                \
    X(isc_vax_integer)                  \
    X(isc_start_multiple)               \
    X(isc_commit_transaction)           \
    X(isc_rollback_transaction)         \
    X(isc_commit_retaining)             \
    X(isc_dsql_alloc_statement2)        \
    X(isc_dsql_prepare)                 \
    X(isc_dsql_sql_info)                \
    X(isc_dsql_describe_bind)           \
    X(isc_dsql_describe)                \
    X(isc_dsql_execute)                 \
    X(isc_dsql_execute2)                \
    X(isc_dsql_set_cursor_name)         \
    X(isc_dsql_fetch)                   \
    X(isc_dsql_free_statement)          \
    X(isc_sqlcode)                      \
    X(fb_interpret)                     \
    X(isc_open_blob2)                   \
    X(isc_create_blob2)                 \
    X(isc_get_segment)                  \
    X(isc_put_segment)                  \
    X(isc_close_blob)                   \
    X(isc_cancel_blob)                  \
    X(isc_blob_info)                    \
    X(isc_decode_date)                  \
    X(isc_encode_date)

// Present in version 6 clients only. Whether the library has isc_rollback_retaining
// decides which version it is; a version 5 client gets substitutes that fail when called.
#define IB_VERSION6_CLIENT_FUNCTIONS(X) \
    X(isc_service_attach)               \
    X(isc_service_detach)               \
    X(isc_service_query)                \
    X(isc_service_start)                \
    X(isc_decode_sql_date)              \
    X(isc_decode_sql_time)              \
    X(isc_decode_timestamp)             \
    X(isc_encode_sql_date)              \
    X(isc_encode_sql_time)              \
    X(isc_encode_timestamp)
