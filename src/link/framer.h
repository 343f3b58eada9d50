// Cuts the received byte stream back into the messages that were sent. TCP keeps no message
// boundaries, so two messages can come in one read and one message in two.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrabay::link {

// A message runs from its tag to the next tag, except that a chat line, whose words may hold
// anything, runs to the end of the read or to the next line of the same writer. A message that
// cannot be whole yet is held until more bytes come or the owner gives up on it.
class Framer {
public:
    // A real message is a few hundred bytes; nothing longer is ever held or passed on.
    static constexpr std::size_t kCapacity = 64 * 1024;

    // One socket read. Returns every message now complete, in order.
    std::vector<std::string> Feed(std::string_view bytes);

    // The held partial has waited long enough: it comes out as one chunk if it begins with a
    // tag and is dropped otherwise. The buffer is empty afterwards.
    std::vector<std::string> Expire();

    // While this holds, the owner runs a timer that ends in Expire().
    bool HasPartial() const { return !held_.empty(); }

private:
    std::string held_;
};

}  // namespace kestrabay::link
