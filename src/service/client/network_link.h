// The link to a server, on a thread of its own. It dials until it gets through, and after a lost
// connection signs in again as the same start, subscribes again and repeats the unanswered batch.
#pragma once

#include <memory>
#include <string>

#include "service/client/mailbox.h"

namespace hasol {

/// In lockstep, a frame begins only when the one before has been answered or the link is down.
/// Throws `ServiceError` for a bad URL.
std::unique_ptr<Link> MakeNetworkLink(Mailbox& mailbox, const std::string& url, bool lockstep);

}  // namespace hasol
