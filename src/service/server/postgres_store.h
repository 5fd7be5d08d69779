// The store for a world with many players or several servers: one table in PostgreSQL.
#pragma once

#include <memory>
#include <string>

#include "service/tree/store.h"

namespace hasol {

/// Takes any libpq connection URL and makes the table if it is missing. Must get through now; later
/// it reconnects by itself. No message shows the URL, which may hold a password.
std::unique_ptr<Store> OpenPostgresStore(const std::string& url);

}  // namespace hasol
