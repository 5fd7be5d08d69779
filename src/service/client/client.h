// The game's `Backend`, whatever the link: gathers a frame's requests, hands them to the mailbox,
// and gives each answer to the handler that waits for it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "service/client/mailbox.h"
#include "service/open.h"

namespace hasol {

using LinkMaker = std::function<std::unique_ptr<Link>(Mailbox&)>;

std::unique_ptr<ServiceBackend> MakeClient(std::string key, const LinkMaker& makeLink);

}  // namespace hasol
