// The links to a service in the game's own process. While the store fails (a full disk), the link
// is down and the batch is tried again and again.
#pragma once

#include <memory>

#include "service/client/mailbox.h"
#include "service/world/service.h"

namespace hasol {

/// Works on a thread of its own, so that the game never waits for the disk.
std::unique_ptr<Link> MakeEmbeddedLink(Mailbox& mailbox, Service service);

/// Works inside the game's calls, so that the same game gets the same answers in the same frames.
std::unique_ptr<Link> MakeLockstepLink(Mailbox& mailbox, Service service);

}  // namespace hasol
