/*
 * Keeps a running total of charged bytes and throws before it can pass the usable limit.
 */
#include "platform/serial/nrbf/NrbfBudget.h"

#include <limits>
#include <string>

#include "platform/serial/SerialError.h"

namespace Platform::Serial::Nrbf {

// A limit of 16384 or less leaves nothing usable.
NrbfBudget::NrbfBudget(std::size_t limit) : limit_(limit), usable_(limit > kHeadroom ? limit - kHeadroom : 0) {}

NrbfBudget NrbfBudget::Unlimited() { return NrbfBudget(std::numeric_limits<std::size_t>::max()); }

void NrbfBudget::Charge(std::size_t bytes, std::size_t at) {
  // Subtraction cannot wrap, since charged_ never exceeds usable_.
  if (bytes > usable_ - charged_) {
    throw SerialError("NRBF: at offset " + std::to_string(at) + ": the stream would grow past " +
                      std::to_string(limit_) + " bytes when read; refused as damaged");
  }
  charged_ += bytes;
}

}  // namespace Platform::Serial::Nrbf
