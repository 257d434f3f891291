#include "common/error.h"

namespace tarvio {

Error::Error(Text message) : std::runtime_error(ToUtf8(message)), message_(std::move(message)) {}

} // namespace tarvio
